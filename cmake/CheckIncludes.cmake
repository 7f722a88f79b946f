# Fails when a file below DIRECTORY includes from a folder of src/ that is not in ALLOWED (comma-separated), or when
# one of its skins imports the QML module of such a folder.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${ALLOWED}")
# Every folder of src/: an include in angle brackets may name one of them too, as src/ is on the include path.
file(GLOB layers LIST_DIRECTORIES true RELATIVE ${DIRECTORY}/.. ${DIRECTORY}/../*)

file(GLOB_RECURSE files ${DIRECTORY}/*.cpp ${DIRECTORY}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*/")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^/\">]*)/.*" "\\1" folder "${include}")
        string(FIND "${include}" "<" angle)
        if(angle EQUAL -1)
            set(reaches_above NOT folder IN_LIST allowed)
        else()
            set(reaches_above folder IN_LIST layers AND NOT folder IN_LIST allowed)
        endif()
        if(${reaches_above})
            message(SEND_ERROR "${file}: ${include} reaches above its own layer")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE skins ${DIRECTORY}/*.qml)
foreach(skin IN LISTS skins)
    file(STRINGS ${skin} imports REGEX "^[ \t]*import[ \t]+Tarvex\\.")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^[ \t]*import[ \t]+Tarvex\\.([A-Za-z]*).*" "\\1" module "${import}")
        string(TOLOWER "${module}" folder)
        if(NOT folder IN_LIST allowed)
            message(SEND_ERROR "${skin}: ${import} reaches above its own layer")
        endif()
    endforeach()
endforeach()
