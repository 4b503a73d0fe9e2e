# How a folder becomes a library, a program or a test suite. Each takes every .cpp below its folder, except those in
# a folder that has a CMakeLists.txt of its own.
#
#   marma_library(<name> [QT] [USES <libraries>] [PRIVATE <libraries>])   the shared library marma_<name>
#   marma_program(<name> [QT] [USES <libraries>] [SOURCES <files>])       bin/<name>
#   marma_tests(<name> [QT] [LABEL <label>] [USES <libraries>])           bin/<name>_tests, known to CTest
#
# QT says that the code includes Qt, and TESTING that a library or program includes GoogleTest. SOURCES replaces the
# search for files. `QML <uri>` in place of QT also makes the folder a QML module (see Qml.cmake).

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/Qml.cmake)

# Precompiled headers hold only other people's headers, so no change of ours ever rebuilds one.
function(_marma_precompile name)
  cmake_parse_arguments(ARG "" "" "HEADERS;USES" ${ARGN})
  set(empty "${PROJECT_BINARY_DIR}/empty.cpp")
  file(CONFIGURE OUTPUT "${empty}" CONTENT "")
  add_library(marma_pch_${name} OBJECT "${empty}")
  target_link_libraries(marma_pch_${name} PRIVATE fmt::fmt ${ARG_USES})
  list(TRANSFORM ARG_HEADERS REPLACE ".+" "<\\0$<ANGLE-R>")
  target_precompile_headers(marma_pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(standard algorithm array chrono cmath coroutine deque filesystem functional map memory numeric optional ranges set
    span string unordered_map utility variant vector fmt/format.h)
set(qt QColor QGuiApplication QPointer QQmlComponent QQmlEngine QQuickItem QQuickWindow QtQml/qqmlregistration.h)
set(testing gtest/gtest.h gmock/gmock.h)
_marma_precompile(std HEADERS ${standard})
_marma_precompile(std_qt HEADERS ${standard} ${qt} USES Qt6::Quick)
_marma_precompile(std_testing HEADERS ${standard} ${testing})
_marma_precompile(std_qt_testing HEADERS ${standard} ${qt} ${testing} USES Qt6::Quick)

# Adds those of the folders that have something to build.
function(marma_folders)
  foreach(folder IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
    if(found)
      add_subdirectory("${folder}")
    endif()
  endforeach()
endfunction()

# The files of this folder that match the patterns.
function(marma_files result)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
  file(GLOB_RECURSE others RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "*/CMakeLists.txt")
  list(FILTER others INCLUDE REGEX "/")
  foreach(other IN LISTS others)
    cmake_path(GET other PARENT_PATH folder)
    list(FILTER files EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# The compiler spends seconds on Qt's and the standard library's templates before it reaches a line of ours, so
# neighbouring files are compiled together. A batch takes the files of a folder in order until it holds `size` of them
# or their sources come to more than `bytes`, since the big files are the slow ones, and a changed file rebuilds its
# whole batch. The price: two files of a folder cannot use the same private name, and a file that lacks an include
# may build only thanks to the file before it (configure with -DMARMA_BATCHES=OFF to see each file on its own).
# (CMake's own batching mixes folders and writes absolute paths, both of which defeat ccache.)
option(MARMA_BATCHES "Compile the files of a folder in batches" ON)

function(_marma_batch target size bytes)
  list(FILTER ARGN INCLUDE REGEX "\\.cpp$")
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE here)
  foreach(file IN LISTS ARGN)
    cmake_path(GET file PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${target}_${folder}" folder)
    if(NOT DEFINED index_${folder})
      set(index_${folder} 0)
      set(count_${folder} 0)
      set(filled_${folder} 0)
    endif()
    file(SIZE "${CMAKE_CURRENT_SOURCE_DIR}/${file}" length)
    math(EXPR filled_${folder} "${filled_${folder}} + ${length}")
    if(count_${folder} GREATER 0 AND (count_${folder} EQUAL size OR filled_${folder} GREATER bytes))
      math(EXPR index_${folder} "${index_${folder}} + 1")
      set(count_${folder} 0)
      set(filled_${folder} ${length})
    endif()
    math(EXPR count_${folder} "${count_${folder}} + 1")
    set(index ${index_${folder}})
    list(APPEND batches ${folder}${index})
    string(APPEND text_${folder}${index} "#include \"${here}/${file}\"\n")
  endforeach()

  list(REMOVE_DUPLICATES batches)
  foreach(batch IN LISTS batches)
    file(CONFIGURE OUTPUT ${batch}.cpp CONTENT "${text_${batch}}")
    target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${batch}.cpp")
  endforeach()
  set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
  # g++ takes any included file for a header, where a private type as a member would be a mistake.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

function(_marma_configure target)
  cmake_parse_arguments(ARG "QT;TESTING" "LABEL;QML" "USES;PRIVATE;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    marma_files(ARG_SOURCES *.cpp *.h)
    # More would cost a changed file too long a rebuild, less a clean build too long a wait.
    if(MARMA_BATCHES)
      _marma_batch(${target} 4 12000 ${ARG_SOURCES})
    endif()
  endif()
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC fmt::fmt ${ARG_USES} PRIVATE ${ARG_PRIVATE})

  set(pch marma_pch_std)
  if(ARG_QT OR ARG_QML)
    string(APPEND pch _qt)
    target_link_libraries(${target} PUBLIC Qt6::Quick)
  endif()
  if(ARG_TESTING)
    string(APPEND pch _testing)
    if(NOT target STREQUAL marma_testing)
      target_link_libraries(${target} PUBLIC marma_testing)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})

  if(ARG_QML)
    marma_qml_module(${target} ${ARG_QML})
  endif()
endfunction()

function(marma_library name)
  add_library(marma_${name} SHARED)
  set_target_properties(marma_${name} PROPERTIES DEFINE_SYMBOL "")
  _marma_configure(marma_${name} ${ARGN})
endfunction()

function(marma_program name)
  add_executable(${name})
  _marma_configure(${name} ${ARGN})
endfunction()

# Suites named Soak... are the long runs of `./check --soak`.
function(marma_tests name)
  cmake_parse_arguments(ARG "" "LABEL" "" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${name})
  endif()
  marma_program(${name}_tests TESTING ${ARG_UNPARSED_ARGUMENTS})
  set(discover DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  gtest_discover_tests(${name}_tests ${discover} TEST_FILTER "-Soak*" PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 900)
endfunction()
