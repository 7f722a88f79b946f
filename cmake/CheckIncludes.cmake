# Fails when a file below DIRECTORY includes from a folder of src/ that is not in ALLOWED (comma-separated).

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB_RECURSE files ${DIRECTORY}/*.cpp ${DIRECTORY}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]*/")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^/]*)/.*" "\\1" folder "${include}")
        if(NOT folder IN_LIST allowed)
            message(SEND_ERROR "${file}: ${include} reaches above its own layer")
        endif()
    endforeach()
endforeach()
