# Installs the build into a fresh temporary prefix and checks what lands there:
# every file of the desktop, the checkers' verdicts on the desktop entry and the
# AppStream metadata, the icons' real sizes, and the installed program's answer.
#   cmake -DBUILD=<build folder> -DWORK=<scratch folder> -P installed_files.cmake
include(${CMAKE_CURRENT_LIST_DIR}/report_problems.cmake)
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(id org.zemta.Zemta)
set(expected bin/zemta share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/zemta.svg share/zemta/install.sh share/zemta/data.ini
    share/zemta/workspace/velkin.conf share/zemta/workspace/velkin.rb share/zemta/workspace/log/20240903.diary
    share/doc/zemta/copyright share/doc/zemta/changelog.gz)
set(sizes 16 32 48 128 256)
foreach(size IN LISTS sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zemta.png)
endforeach()
set(problems)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    list(APPEND problems "missing ${file}")
  endif()
endforeach()

# A PNG's width and height stand at bytes 16 to 23.
foreach(size IN LISTS sizes)
  set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/zemta.png)
  if(EXISTS ${icon})
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 widthHex)
    string(SUBSTRING ${header} 8 8 heightHex)
    math(EXPR width "0x${widthHex}")
    math(EXPR height "0x${heightHex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      list(APPEND problems "the ${size} px icon is ${width}x${height}")
    endif()
  endif()
endforeach()

function(expect_silent_success name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR (name STREQUAL "desktop-file-validate" AND NOT output STREQUAL ""))
    set(problems ${problems} "${name}: ${output}" PARENT_SCOPE)
  endif()
endfunction()
# Zemta opens its own entries; it is no editor for every text file.
set(entry ${prefix}/share/applications/${id}.desktop)
if(EXISTS ${entry})
  file(STRINGS ${entry} claims REGEX "^MimeType=.*text/")
  if(claims)
    list(APPEND problems "the desktop entry claims text files: ${claims}")
  endif()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
expect_silent_success(desktop-file-validate ${DESKTOP_FILE_VALIDATE} ${entry})
expect_silent_success(appstreamcli ${APPSTREAMCLI} validate --no-net ${prefix}/share/metainfo/${id}.metainfo.xml)

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${prefix}/bin/zemta --version
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "Zemta 1.00\n")
  list(APPEND problems "the installed zemta --version answered ${result}: ${output}${errors}")
endif()

report_problems(${WORK} "The installation")
