# Each folder of src/ is one library. It may include only from the folders that were added before it.

# Makes a target share the precompiled Qt Core ("core") or Qt Quick ("quick") headers, or either with GoogleMock's
# ("core_test", "quick_test").
function(tarvex_precompile target kind)
    if(NOT TARGET tarvex_${kind}_headers)
        set(source ${PROJECT_BINARY_DIR}/${kind}_headers.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "")
        add_library(tarvex_${kind}_headers OBJECT ${source})
        set(headers <QDateTime> <QDir> <QJsonArray> <QJsonDocument> <QJsonObject> <QObject> <QPointer> <QUrl>
                    <QVariant> <functional> <memory> <optional>)
        target_link_libraries(tarvex_${kind}_headers PRIVATE Qt6::Core)
        if(kind MATCHES "quick")
            list(APPEND headers <QEasingCurve> <QImage> <QQuickItem> <QQuickWindow> <QtQml/qqml.h>)
            target_link_libraries(tarvex_${kind}_headers PRIVATE Qt6::Quick)
        endif()
        if(kind MATCHES "test")
            list(APPEND headers <QTemporaryDir> <gmock/gmock.h>)
            target_link_libraries(tarvex_${kind}_headers PRIVATE GTest::gmock)
        endif()
        target_precompile_headers(tarvex_${kind}_headers PRIVATE ${headers})
        tarvex_sanitize(tarvex_${kind}_headers)
    endif()
    if(kind MATCHES "quick")
        target_link_libraries(${target} PRIVATE Qt6::Quick)
    endif()
    target_precompile_headers(${target} REUSE_FROM tarvex_${kind}_headers)
endfunction()

# tarvex_add_library(<folder> [QML_MODULE <uri> [QML_SINGLETONS <file>...]] [LINKS <library>...])
#
# Builds every C++ file below the folder, but main.cpp, into tarvex_<folder>. With QML_MODULE the folder's QML files
# and its QML_ELEMENT classes make up that module.
function(tarvex_add_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_MODULE" "LINKS;QML_SINGLETONS")
    set(target tarvex_${folder})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # Otherwise moc does not notice a header that the glob has newly found.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    tarvex_sanitize(${target})

    set_property(GLOBAL APPEND PROPERTY TARVEX_LAYERS ${folder})
    get_property(layers GLOBAL PROPERTY TARVEX_LAYERS)
    list(JOIN layers "," layers)
    file(GLOB_RECURSE skins CONFIGURE_DEPENDS *.qml)
    add_custom_command(OUTPUT includes.checked
        COMMAND ${CMAKE_COMMAND} -DDIRECTORY=${CMAKE_CURRENT_SOURCE_DIR} -DALLOWED=${layers}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch includes.checked
        DEPENDS ${sources} ${skins} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${folder}")
    target_sources(${target} PRIVATE includes.checked)

    if(arg_QML_MODULE)
        _tarvex_add_qml_module(${target} ${arg_QML_MODULE} "${sources}" "${arg_QML_SINGLETONS}")
        tarvex_precompile(${target} quick)
    else()
        tarvex_precompile(${target} core)
    endif()
endfunction()

function(_tarvex_add_qml_module target uri sources singletons)
    # The module is flat, so that a skin is found by its name alone whichever sub-folder it lies in.
    file(GLOB_RECURSE skins RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.qml)
    foreach(skin IN LISTS skins)
        cmake_path(GET skin FILENAME name)
        set_source_files_properties(${skin} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    if(singletons)
        set_source_files_properties(${singletons} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH directory)
        list(APPEND directories ${directory})
    endforeach()
    list(REMOVE_DUPLICATES directories)
    target_include_directories(${target} PRIVATE ${directories})

    # Compiled ahead of time, so that a skin's first use does not parse and compile its QML on the interface thread.
    get_property(lower_modules GLOBAL PROPERTY TARVEX_QML_MODULES)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml
        DEPENDENCIES QtQuick ${lower_modules} QML_FILES ${skins})
    set_property(GLOBAL APPEND PROPERTY TARVEX_QML_MODULES ${uri})
    set_property(GLOBAL APPEND PROPERTY TARVEX_QML_PLUGINS ${target}plugin)
endfunction()
