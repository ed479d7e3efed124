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

# A precompiled header holds the path of its work tree, and so do the flags of CMake's REUSE_FROM. So that work trees
# share their cached objects, the header is named by a relative path and the cache hashes a stand-in for it.
set(PRECOMPILED_HEADER CMakeFiles/precompiled.dir/cmake_pch.hxx.pch)
set_target_properties(precompiled PROPERTIES CXX_COMPILER_LAUNCHER "")
file(CONFIGURE OUTPUT ${PRECOMPILED_HEADER}.sum CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${precompiled_headers}")
add_custom_target(precompiled_ready DEPENDS $<TARGET_OBJECTS:precompiled>)

function(lumbrook_defaults target)
    add_dependencies(${target} precompiled_ready)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PRECOMPILED_HEADER}")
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
