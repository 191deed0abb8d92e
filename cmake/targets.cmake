set(DAUBERY_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <span> <stdexcept> <string> <typeindex> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles the files of each folder as one. They are small, and would each instantiate the same templates.
function(compile_by_area target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME area)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${area})
    endforeach()
endfunction()

# One folder of src/ as a library that stands on the given ones.
function(add_layer name)
    glob_sources(sources src/${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${DAUBERY_COMMON_HEADERS})
    compile_by_area(${name} ${sources})
endfunction()

# One folder of tests/ as the program <name>_tests.
function(add_tests name)
    glob_sources(sources tests/${name})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support GTest::gtest_main ${ARGN})
    target_precompile_headers(${name}_tests PRIVATE ${DAUBERY_COMMON_HEADERS} <gmock/gmock.h>)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
