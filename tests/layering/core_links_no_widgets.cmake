# Fails when the probe linked from the library without windows needs Qt Widgets.
# Run as: cmake -DREADELF=<readelf> -DPROBE=<probe> -P core_links_no_widgets.cmake
#     or: cmake -DOBJDUMP=<objdump> -DPROBE=<probe.exe> -P core_links_no_widgets.cmake
# The first reads an ELF program's needed libraries, the second a Windows
# program's DLL imports. A Windows program imports only the DLLs it calls, so
# there a Widgets import means a call into Widgets reached the probe.
if(OBJDUMP)
  set(command ${OBJDUMP} -p ${PROBE})
  set(entry_pattern "DLL Name: [^\r\n]*")
  set(name_pattern "DLL Name: (.*)")
  set(core Qt6Core\\.dll)
  set(widgets Qt6Widgets\\.dll)
else()
  set(command ${READELF} --dynamic ${PROBE})
  set(entry_pattern "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]")
  set(name_pattern ".*\\[([^]]*)\\]")
  set(core libQt6Core\\.so)
  set(widgets libQt6Widgets\\.so)
endif()
execute_process(COMMAND ${command} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${command} could not read the probe")
endif()
string(REGEX MATCHALL "${entry_pattern}" entries "${dump}")
set(needed)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "${name_pattern}" "\\1" library "${entry}")
  list(APPEND needed ${library})
endforeach()
list(JOIN needed " " shown)
message(STATUS "The probe needs: ${shown}")
# Without Qt Core in the list the probe was linked with --as-needed after all
# (or, on Windows, calls nothing of the library), and an absent Widgets would
# prove nothing.
if(NOT shown MATCHES "${core}")
  message(FATAL_ERROR "The probe does not need Qt Core: its link line is not what the test reads")
endif()
if(shown MATCHES "${widgets}")
  message(FATAL_ERROR "The library without windows links Qt Widgets")
endif()
