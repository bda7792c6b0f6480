# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the files which spell out Kelvaro's version or application id
# carry the ones CMakeLists.txt sets: every four-part version number and
# every org.kelvaro.* id in README.md and desktop/ (file names included),
# and the newest entry of debian/changelog when there is one.
#
# usage: cmake -DSOURCE_DIR=<dir> -DVERSION=<version> -DAPP_ID=<id>
#              -P check_version_and_id.cmake

foreach(variable SOURCE_DIR VERSION APP_ID)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not given")
    endif()
endforeach()

set(failures 0)
function(report text)
    message(STATUS "FAIL: ${text}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
endfunction()

set(versionPattern "[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+")
set(versionExpected ${VERSION})
set(idPattern "org\\.kelvaro\\.[A-Za-z0-9_-]+")
set(idExpected ${APP_ID})

file(GLOB files LIST_DIRECTORIES false
    ${SOURCE_DIR}/README.md ${SOURCE_DIR}/desktop/*.in ${SOURCE_DIR}/desktop/*.desktop)
list(LENGTH files fileCount)
if(fileCount LESS 3)
    report("found only ${fileCount} files to check in ${SOURCE_DIR}")
endif()
set(checked "")
foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    file(READ ${file} text)
    foreach(what IN ITEMS version id)
        string(REGEX MATCHALL "${${what}Pattern}" found "${name} ${text}")
        foreach(value IN LISTS found)
            if(NOT value STREQUAL "${${what}Expected}")
                report("${name} has the ${what} ${value}, CMakeLists.txt ${${what}Expected}")
            endif()
        endforeach()
    endforeach()
    list(APPEND checked ${name})
endforeach()

# The first line of a Debian changelog: "kelvaro (1.1.0.29-1) unstable; ...",
# with an optional epoch ("1:") before the upstream version.
set(changelog ${SOURCE_DIR}/debian/changelog)
if(EXISTS ${changelog})
    file(STRINGS ${changelog} first LIMIT_COUNT 1)
    if(first MATCHES "^[^ ]+ \\(([0-9]+:)?([^)]+)\\)")
        string(REGEX REPLACE "-[^-]*$" "" upstream "${CMAKE_MATCH_2}")
        if(NOT upstream STREQUAL VERSION)
            report("debian/changelog's newest entry is ${upstream}, CMakeLists.txt ${VERSION}")
        endif()
    else()
        report("debian/changelog does not start with an entry: ${first}")
    endif()
    list(APPEND checked debian/changelog)
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} file(s) disagree with CMakeLists.txt")
endif()
list(JOIN checked ", " checkedText)
message(STATUS "version ${VERSION} and id ${APP_ID} agree in ${checkedText}")
