# Windows: a program without a console window, its icon as a resource, and an
# install step that puts the Qt libraries beside it.
if(NOT WIN32)
  return()
endif()

set_target_properties(zemta PROPERTIES WIN32_EXECUTABLE ON)
target_sources(zemta PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../res/zemta.rc)

# The roaming application-data folder comes from the shell's known folders.
target_link_libraries(zemta_platform PRIVATE shell32 ole32 uuid)

# The sources are UTF-8, which MSVC reads as the ANSI code page unless told;
# its /Wall (what -Wall means to it) warns about Qt's own headers by the page.
if(MSVC)
  foreach(target IN ITEMS zemta_platform zemta_platform_ui zemta_core zemta_app zemta)
    target_compile_options(${target} PRIVATE /utf-8 /W4)
  endforeach()
endif()

install(TARGETS zemta RUNTIME DESTINATION bin)

# windeployqt copies the Qt libraries, plugins, Qt's Japanese texts (the
# standard dialogs' buttons) and, for MinGW, the compiler's run-time beside the
# installed program, so that it starts on its own.
find_program(ZEMTA_WINDEPLOYQT NAMES windeployqt windeployqt6 windeployqt-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "${QT6_INSTALL_PREFIX}/bin")
if(ZEMTA_WINDEPLOYQT)
  install(CODE "
    execute_process(COMMAND \"${ZEMTA_WINDEPLOYQT}\" --translations ja
                            \"\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:zemta>\"
                    COMMAND_ERROR_IS_FATAL ANY)")
else()
  message(STATUS "windeployqt not found: the install step copies zemta.exe without the Qt libraries")
endif()
