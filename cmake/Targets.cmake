# One precompiled header serves every target. It holds library headers only, so no edit of ours rebuilds it.
set(precompiled_headers
    <algorithm> <array> <cmath> <concepts> <coroutine> <cstdint> <deque> <exception> <filesystem> <functional>
    <limits> <map> <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# A precompiled header holds the path of its work tree. The compiler cache hashes this stand-in instead, so that
# work trees share their objects; the header itself is never taken from the cache.
set_target_properties(precompiled PROPERTIES CXX_COMPILER_LAUNCHER "")
file(CONFIGURE OUTPUT CMakeFiles/precompiled.dir/cmake_pch.hxx.pch.sum
     CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${precompiled_headers}")

function(lumbrook_defaults target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_link_libraries(${target} PRIVATE fmt::fmt ${ARGN})
endfunction()

# lumbrook_layer(NAME FOLDER [LIBRARIES ...]): every source under FOLDER but the entry points in main/.
function(lumbrook_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" LIBRARIES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main/[^/]+$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    lumbrook_defaults(${name} ${arg_LIBRARIES})
endfunction()

# lumbrook_program(NAME SOURCES ... [LAYERS ...] [LIBRARIES ...])
function(lumbrook_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LAYERS;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    lumbrook_defaults(${name} ${arg_LAYERS} ${arg_LIBRARIES})
endfunction()
