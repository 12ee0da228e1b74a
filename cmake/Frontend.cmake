pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Text in every script: HarfBuzz's script property of characters, fribidi's bidirectional order.
pkg_check_modules(SHAPING REQUIRED IMPORTED_TARGET harfbuzz fribidi)
# Questions read aloud: espeak-ng's voices.
pkg_check_modules(ESPEAK_NG REQUIRED IMPORTED_TARGET espeak-ng)
include(GNUInstallDirs)

file(GLOB_RECURSE SDL_BACKEND_SOURCES CONFIGURE_DEPENDS engine/*/sdl_*.cpp engine/*/espeak_*.cpp)
file(GLOB_RECURSE DESKTOP_SOURCES CONFIGURE_DEPENDS app/sdl/*.cpp app/desktop/*.cpp)
list(FILTER DESKTOP_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(starsums_frontend STATIC ${SDL_BACKEND_SOURCES} ${DESKTOP_SOURCES})
# The class upload's HTTP client (Debian's cpp-httplib); only the desktop front end has one. Its
# pkg-config flags name the features the library was built with, which change its classes'
# layout, so they must reach every file that includes its header.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(Threads REQUIRED)
target_link_libraries(starsums_frontend PUBLIC starsums_console_lib PkgConfig::SDL2 PkgConfig::FONTCONFIG
  PkgConfig::SHAPING
  PkgConfig::ESPEAK_NG
  PkgConfig::CPP_HTTPLIB Threads::Threads)
# The game finds the files it ships (the about page) next to an installed copy, else in the
# source tree it was built from.
target_compile_definitions(starsums_frontend PRIVATE
  STARSUMS_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
  STARSUMS_INSTALL_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/starsums"
  STARSUMS_VERSION="${PROJECT_VERSION}")
starsums_warnings(starsums_frontend)

add_executable(starsums app/desktop/main.cpp)
target_link_libraries(starsums PRIVATE starsums_frontend)
starsums_warnings(starsums)

include(cmake/Install.cmake)
