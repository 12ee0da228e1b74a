option(STARSUMS_TESTS "Build the test suites" ON)
option(STARSUMS_BENCH "Build the benchmarks" ON)
option(STARSUMS_FRONTEND "Build the SDL2 desktop front end" ON)
option(STARSUMS_SANITIZE "Build with address and undefined behaviour sanitizers" OFF)
option(STARSUMS_WERROR "Treat compiler warnings as errors (CI)" OFF)

if(STARSUMS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

function(starsums_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(STARSUMS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A Release build is optimised at -O2 and leaves out the code and data nothing uses: -O3's
# unrolled and vectorised copies made the game's binary a fifth larger (2.87 MB stripped
# against 2.32 MB) for no measurable frame time. The browser build keeps its own flags.
if(NOT EMSCRIPTEN)
  string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
  string(REPLACE "-O3" "-O2" CMAKE_C_FLAGS_RELEASE "${CMAKE_C_FLAGS_RELEASE}")
  add_compile_options("$<$<CONFIG:Release>:-ffunction-sections;-fdata-sections>")
  add_link_options("$<$<CONFIG:Release>:LINKER:--gc-sections>")
endif()
