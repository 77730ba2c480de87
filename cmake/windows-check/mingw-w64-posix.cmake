# Cross-compiling for 64-bit Windows with MinGW-w64 on Debian. The compilers are
# named with their thread model: the default alternative is the win32 one, whose
# libstdc++ has no std::thread or std::mutex in g++ 12.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers and libraries only from the cross side; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The other libraries built for Windows (scripts/windows-deps.sh, passed as
# -DZEMTA_WINDOWS_DEPS=PREFIX) are a second root; pkg-config reads the Windows
# libraries' files only, never the host's.
if(ZEMTA_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${ZEMTA_WINDOWS_DEPS})
  set(ENV{PKG_CONFIG_LIBDIR} ${ZEMTA_WINDOWS_DEPS}/lib/pkgconfig)
else()
  set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)
endif()
