file(CONFIGURE OUTPUT Empty.cpp CONTENT "")

# lumbrook_precompile(NAME HEADERS...)
# A precompiled header holds the path of its work tree, and so do the flags of CMake's REUSE_FROM. So that work trees
# share their cached objects, the header is named by a relative path and the cache hashes a stand-in for it.
function(lumbrook_precompile name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${ARGN}")
    add_custom_target(${name}_ready DEPENDS $<TARGET_OBJECTS:${name}>)
endfunction()

# Most targets get library headers only, so that no edit of ours rebuilds them all. Every file of the game and of the
# tests needs the engine's core anyway.
set(library_headers
    <algorithm> <array> <cmath> <concepts> <coroutine> <cstdint> <deque> <exception> <filesystem> <functional>
    <limits> <map> <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(core_headers
    <engine/async/Routine.h> <engine/async/Stream.h> <engine/async/Task.h> <engine/async/Waits.h>
    <engine/base/Format.h> <engine/content/Fields.h> <engine/value/Value.h>)
lumbrook_precompile(precompiled ${library_headers})
lumbrook_precompile(precompiled_game ${library_headers} ${core_headers})
lumbrook_precompile(precompiled_lumbrook-tests ${library_headers} ${core_headers} <gmock/gmock.h>)

function(lumbrook_defaults target)
    set(header precompiled)
    if(TARGET precompiled_${target})
        set(header precompiled_${target})
    endif()
    add_dependencies(${target} ${header}_ready)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch CMakeFiles/${header}.dir/cmake_pch.hxx.pch")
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
