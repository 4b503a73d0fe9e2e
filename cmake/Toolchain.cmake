set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Programs are compiled like libraries, so that both can share precompiled headers.
add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # With optimisation g++ 12 raises these inside the standard library's own strings, vectors and optionals.
  add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
  # g++ 12 can leave the cold part of a split function empty, and mold keeps that part's zero-length frame record in
  # the table that the unwinder searches. It starts where the next cold part does, and when the search lands on it
  # an exception thrown there finds no frame and ends the program, whatever would have caught it. Whole functions have
  # no empty parts. (tests/tools/frames finds such records.)
  add_compile_options(-fno-reorder-blocks-and-partition)
endif()

# A library may register QML types without anyone calling into it, so none is dropped as unneeded.
add_link_options(LINKER:--no-as-needed)
if(NOT CMAKE_CXX_FLAGS MATCHES -fsanitize)
  add_link_options(LINKER:--no-undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
