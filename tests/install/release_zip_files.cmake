# Unpacks the Windows release zip into a fresh folder and checks its layout:
# the program with "data.ini" beside it naming the example's files that are
# there, the Qt libraries beside the program, the platform plugin and Qt's
# Japanese texts where qt.conf sends Qt to look, and the example workspace.
# (Every DLL import is checked to be in the zip when the zip is made.)
#   cmake -DZIP=<zemta-...-windows-x64.zip> -DWORK=<scratch folder> -P release_zip_files.cmake
include(${CMAKE_CURRENT_LIST_DIR}/report_problems.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${WORK})
set(program ${WORK}/zemta)
set(problems)
function(expect_file path)
  if(NOT EXISTS ${program}/${path})
    set(problems ${problems} "missing ${path}" PARENT_SCOPE)
  endif()
endfunction()

foreach(file IN ITEMS zemta.exe data.ini qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
                      workspace/velkin.conf workspace/velkin.rb workspace/log/20240903.diary)
  expect_file(${file})
endforeach()

# Qt's folders as qt.conf names them, relative to the program.
function(qt_folder key out)
  file(STRINGS ${program}/qt.conf lines REGEX "^${key}=")
  string(REGEX REPLACE "^${key}=([^\r]*).*" "\\1" folder "${lines}")
  set(${out} ${folder} PARENT_SCOPE)
endfunction()
if(EXISTS ${program}/qt.conf)
  qt_folder(Plugins plugins)
  qt_folder(Translations translations)
  expect_file(${plugins}/platforms/qwindows.dll)
  expect_file(${translations}/qtbase_ja.qm)
endif()

# A Windows private profile: CR LF line ends, section Main, the example's
# files named relative to the program's folder with "\".
if(EXISTS ${program}/data.ini)
  # Byte by byte: reading it as text would drop the CRs.
  file(READ ${program}/data.ini bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REGEX MATCHALL "0a " line_ends "${bytes}")
  string(REGEX MATCHALL "0d 0a " crlf_ends "${bytes}")
  list(LENGTH line_ends lines)
  list(LENGTH crlf_ends crlf_lines)
  if(lines EQUAL 0 OR NOT lines EQUAL crlf_lines)
    list(APPEND problems "data.ini's lines do not all end in CR LF")
  endif()
  file(STRINGS ${program}/data.ini ini)
  list(TRANSFORM ini REPLACE "\r$" "")
  list(GET ini 0 section)
  if(NOT section STREQUAL "[Main]")
    list(APPEND problems "data.ini does not start with the section [Main]")
  endif()
  foreach(key IN ITEMS ConfPath VelkinPath RubyPath)
    set(line ${ini})
    list(FILTER line INCLUDE REGEX "^${key}=.")
    if(NOT line)
      list(APPEND problems "data.ini has no ${key}")
    elseif(NOT key STREQUAL "RubyPath")
      string(REGEX REPLACE "^${key}=" "" named "${line}")
      string(REPLACE "\\" "/" relative "${named}")
      if(NOT EXISTS ${program}/${relative})
        list(APPEND problems "data.ini's ${key} names ${named}, which the zip does not hold")
      endif()
    endif()
  endforeach()
endif()

report_problems(${WORK} "The release zip")
message(STATUS "The release zip holds the Windows layout")
