# Fails when the probe linked from the library without windows needs Qt Widgets.
# Run as: cmake -DREADELF=<readelf> -DPROBE=<probe> -P core_links_no_widgets.cmake
execute_process(COMMAND ${READELF} --dynamic ${PROBE} OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${PROBE}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
set(needed)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" library "${entry}")
  list(APPEND needed ${library})
endforeach()
list(JOIN needed " " shown)
message(STATUS "The probe needs: ${shown}")
# Without Qt Core in the list the probe was linked with --as-needed after all,
# and an absent Widgets would prove nothing.
if(NOT shown MATCHES "libQt6Core\\.so")
  message(FATAL_ERROR "The probe does not need Qt Core: its link line is not what the test reads")
endif()
if(shown MATCHES "libQt6Widgets\\.so")
  message(FATAL_ERROR "The library without windows links Qt Widgets")
endif()
