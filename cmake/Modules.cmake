# One static library per module. Sources are the module folder's .cpp files, so
# adding a file needs no edit here; dependencies are declared once, in one direction.
function(dw_module name dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    # A module whose first source has not been written yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
endfunction()

# One GoogleTest executable per module: tests/<module>/*.cpp.
function(dw_module_tests module)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe ${module}_tests)
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${module} GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  target_compile_definitions(${exe} PRIVATE
    DW_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${module}/data"
    DW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_precompile_headers(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "DW_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
