# The module graph: one library per module (static, or shared where
# DW_SHARED_MODULES asks), declared once in
# cmake/ModuleList.cmake with the modules it links. The same list drives the
# test executables and the include check, so an arrow exists in one place.
#
# dw_module(<target> <folder> [LINKS <modules>...] [PACKAGES <imported targets>...]
#           [EXCLUDE <file names>...])
#   LINKS are public (a module's headers may use what it links);
#   PACKAGES are private links to outside libraries;
#   EXCLUDE names sources of the folder that belong to no module (a main()).
# Sources are the folder's .cpp files, recursively, except those under the
# folder of another module (data/records/ is its own module inside data/).
function(dw_module name dir)
  cmake_parse_arguments(ARG "" "" "LINKS;PACKAGES;EXCLUDE" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY DW_MODULES ${name})
  set_property(GLOBAL PROPERTY DW_MODULE_DIR_${name} ${dir})
  set_property(GLOBAL PROPERTY DW_MODULE_LINKS_${name} ${ARG_LINKS})
  set_property(GLOBAL PROPERTY DW_MODULE_PACKAGES_${name} ${ARG_PACKAGES})
  set_property(GLOBAL PROPERTY DW_MODULE_EXCLUDE_${name} ${ARG_EXCLUDE})
endfunction()

# The precompiled header is compiled once for each kind of target, the modules
# and the test programs, by a target of its own, and every target of the kind
# uses it: compiled for each target, the same standard headers took some sixty
# compiles and 4.6 GB of the sanitized build. A compiler takes a header compiled
# for another target when the flags match and each definition the header was
# compiled with is defined alike (GCC passes over a header that fails this, with
# a -Winvalid-pch warning; clang stops): the compiling target has only the flags
# and definitions that every target of its kind has, and what a target adds
# (<target>_EXPORTS, a suite's data folder) is a name the headers never read.
function(dw_precompile_headers target kind)
  if(kind STREQUAL "module")
    set(header ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  else()
    set(header ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)
  endif()
  set(owner dw_pch_${kind})
  if(NOT TARGET ${owner})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${owner}.cpp CONTENT "// Compiles the shared precompiled header.\n")
    add_library(${owner} OBJECT ${PROJECT_BINARY_DIR}/pch/${owner}.cpp)
    target_precompile_headers(${owner} PRIVATE ${header})
    target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR})
    if(kind STREQUAL "module")
      # The modules' one definition in common comes with fmt, which platform_lib links for all.
      target_link_libraries(${owner} PRIVATE fmt::fmt)
      set_target_properties(${owner} PROPERTIES POSITION_INDEPENDENT_CODE ${DW_SHARED_MODULES})
    else()
      target_link_libraries(${owner} PRIVATE GTest::gtest)
      dw_test_code_options(${owner})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Creates every declared module, in declaration order (a module is declared
# after the modules it links), and writes the graph for the include check.
function(dw_add_modules)
  get_property(modules GLOBAL PROPERTY DW_MODULES)
  set(graph "")
  foreach(name ${modules})
    get_property(dir GLOBAL PROPERTY DW_MODULE_DIR_${name})
    get_property(links GLOBAL PROPERTY DW_MODULE_LINKS_${name})
    get_property(packages GLOBAL PROPERTY DW_MODULE_PACKAGES_${name})
    foreach(link ${links})
      if(NOT TARGET ${link})
        message(FATAL_ERROR "module ${name} links ${link}, which is not declared before it")
      endif()
    endforeach()

    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    set(nested "")
    foreach(other ${modules})
      get_property(other_dir GLOBAL PROPERTY DW_MODULE_DIR_${other})
      string(FIND "${other_dir}" "${dir}/" at)
      if(at EQUAL 0)
        list(APPEND nested "${PROJECT_SOURCE_DIR}/${other_dir}/")
      endif()
    endforeach()
    get_property(excluded GLOBAL PROPERTY DW_MODULE_EXCLUDE_${name})
    list(TRANSFORM excluded PREPEND "${PROJECT_SOURCE_DIR}/${dir}/")
    set(srcs "")
    foreach(src ${found})
      set(own TRUE)
      foreach(prefix ${nested})
        string(FIND "${src}" "${prefix}" at)
        if(at EQUAL 0)
          set(own FALSE)
        endif()
      endforeach()
      if(own AND NOT src IN_LIST excluded)
        list(APPEND srcs ${src})
      endif()
    endforeach()

    if(srcs)
      add_library(${name} ${DW_MODULE_LIBRARY_TYPE} ${srcs})
      target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
      target_link_libraries(${name} PUBLIC ${links} PRIVATE ${packages} nlohmann_json::nlohmann_json)
      dw_precompile_headers(${name} module)
    else()
      # A module whose first source has not been written yet: headers only.
      add_library(${name} INTERFACE)
      target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
      target_link_libraries(${name} INTERFACE ${links})
    endif()
    list(JOIN links " " links_text)
    string(APPEND graph "${name} ${dir} ${links_text}\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/module-graph.txt "${graph}")
endfunction()

# Test and corpus code of a debug build is not optimised: optimising the
# record decoders and assertions that each test file instantiates took over
# half of a clean build, while the run's time is spent in the modules, which
# keep the build's own optimisation.
#
# The undefined-behaviour checks stay on the modules, whose code the tests
# drive; on the test code itself they made a test file's compile about 40 %
# slower, for checks of code that only sets up and asserts. The address checks
# stay on everywhere: a test's own bad read corrupts what it checks.
function(dw_test_code_options target)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(DW_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# One GoogleTest executable per module: tests/<module>/*.cpp.
function(dw_module_tests module)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe ${module}_tests)
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${module} GTest::gtest GTest::gmock test_main ${ARGN})
  target_compile_definitions(${exe} PRIVATE
    DW_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${module}/data"
    DW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  dw_precompile_headers(${exe} test)
  dw_test_code_options(${exe})
  list(LENGTH srcs files)
  dw_add_test_shards(${exe} ${files})
endfunction()

# Registers a test executable with ctest as a few shards, "<exe>.<i>of<n>",
# which GoogleTest splits by its GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX
# environment: each test runs in exactly one shard. A process per test paid the
# sanitizers' start-up thousands of times; a whole executable runs in about a
# second, and its slow tests (sockets, the development server) are what the
# shards spread over the cores. A shard per DW_TEST_FILES_PER_SHARD test files;
# a suite whose tests each take seconds (client processes against the
# development server) names its count, SHARDS, and starts first (SLOW): ctest
# has no times of its own on a clean run.
set(DW_TEST_FILES_PER_SHARD 6)
function(dw_add_test_shards exe files)
  cmake_parse_arguments(ARG "SLOW" "SHARDS" "" ${ARGN})
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  else()
    math(EXPR shards "(${files} + ${DW_TEST_FILES_PER_SHARD} - 1) / ${DW_TEST_FILES_PER_SHARD}")
  endif()
  math(EXPR cost "(${files} + ${shards} - 1) / ${shards}")
  if(ARG_SLOW)
    math(EXPR cost "${cost} * 100")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    math(EXPR n "${i} + 1")
    set(name ${exe}.${n}of${shards})
    # Each shard runs in a folder of its own: the engine keeps its preferences
    # and caches under the working folder, and shards run side by side.
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/shards/${name})
    file(MAKE_DIRECTORY ${dir})
    add_test(NAME ${name} COMMAND ${exe} WORKING_DIRECTORY ${dir})
    set_tests_properties(${name} PROPERTIES COST ${cost}
      ENVIRONMENT "DW_SOURCE_DIR=${PROJECT_SOURCE_DIR};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()
