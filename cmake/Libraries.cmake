find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 bullet openal sndfile libcurl libcrypto libenet
    yaml-0.1 physfs icu-uc icu-i18n zlib)
# The backend's listener serves its connections through the HTTP library's protected request handler, whose form
# and behaviour only this version is known to have.
set(HTTP_LIBRARY_VERSION 0.11.4)
pkg_check_modules(HttpLibrary QUIET cpp-httplib)
if(NOT HttpLibrary_VERSION VERSION_EQUAL HTTP_LIBRARY_VERSION)
    message(FATAL_ERROR "The backend needs cpp-httplib ${HTTP_LIBRARY_VERSION} (Debian's libcpp-httplib-dev); "
                        "found ${HttpLibrary_VERSION}")
endif()
pkg_check_modules(Served REQUIRED IMPORTED_TARGET cpp-httplib=${HTTP_LIBRARY_VERSION} sqlite3 libenet)

# Recast ships no CMake package.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(navigation_libraries INTERFACE)
target_include_directories(navigation_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(navigation_libraries INTERFACE ${${name}_LIBRARY})
endforeach()

set(ENGINE_LIBRARIES PkgConfig::Wrapped navigation_libraries)
set(BACKEND_LIBRARIES PkgConfig::Served)
