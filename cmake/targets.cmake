set(DAUBERY_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <span> <stdexcept> <string> <typeindex> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder of src/ as a library that stands on the given ones.
function(add_layer name)
    glob_sources(sources src/${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${DAUBERY_COMMON_HEADERS})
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
