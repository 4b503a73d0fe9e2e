# Makes a target the QML module <uri>: its QML_ELEMENT classes, and every .qml file below its folder. A shader
# name.frag is "qrc:/shaders/name.frag.qsb". tools/lint-qml checks the modules of a build.

get_target_property(real_moc Qt6::moc LOCATION)
get_target_property(qt_headers Qt6::QmlIntegration INTERFACE_INCLUDE_DIRECTORIES)
find_file(MARMA_QML_MACROS qqmlintegration.h PATHS ${qt_headers} REQUIRED)
configure_file("${CMAKE_CURRENT_LIST_DIR}/moc.in" moc @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(marma_qml_module target uri)
  marma_files(qml *.qml)
  foreach(file IN LISTS qml)
    file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()

  # The generated registration code includes each header by its bare name.
  marma_files(headers *.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header PARENT_PATH folder)
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  endforeach()

  # moc runs again when a header changes, but would not notice a new one.
  if(NOT "${headers}" STREQUAL "${${target}_HEADERS}")
    set(${target}_HEADERS "${headers}" CACHE INTERNAL "")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
  endif()

  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE "${PROJECT_BINARY_DIR}/moc")
  string(REPLACE . / path ${uri})
  # Compiling QML ahead of time would add a C++ file to the build for each; the game loads fast enough without.
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 NO_PLUGIN NO_CACHEGEN NO_LINT NO_IMPORT_SCAN RESOURCE_PREFIX /qml
                    OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${path}"
                    DEPENDENCIES QtQuick QML_FILES ${qml})

  marma_files(shaders *.frag)
  if(shaders)
    qt_add_shaders(${target} ${target}_shaders PREFIX /shaders QUIET FILES ${shaders})
  endif()
endfunction()
