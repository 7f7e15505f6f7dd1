# parapet_module(name dir... [STRICT] DEPS libs...): a static library of every .cpp under the folders.
# STRICT: the folder is clear of conversion warnings and stays so (they are errors there).
function(parapet_module name)
  cmake_parse_arguments(M "STRICT" "" "DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${M_UNPARSED_ARGUMENTS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # An empty folder still gives a target, so dependants link while it is being written.
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_stub.cpp)
    file(WRITE ${stub} "namespace { [[maybe_unused]] int parapet_stub_${name}; }\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE parapet_warnings)
  if(M_STRICT)
    target_compile_options(${name} PRIVATE ${PARAPET_CONVERSION_WARNINGS})
  endif()
  target_compile_definitions(${name} PUBLIC PARAPET_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# parapet_tests(name dir deps...): one GoogleTest binary for every .cpp under tests/<dir>.
function(parapet_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock parapet_warnings)
  add_dependencies(${name} parapet_assets)
  # Every test file includes these; parsing them once per binary instead of per file halves the build.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <string> <vector> <memory>)
  target_compile_options(${name} PRIVATE ${PARAPET_TEST_COMPILE_OPTIONS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
