option(STARSUMS_TESTS "Build the test suites" ON)
option(STARSUMS_BENCH "Build the benchmarks" ON)
option(STARSUMS_FRONTEND "Build the SDL2 desktop front end" ON)
option(STARSUMS_SANITIZE "Build with address and undefined behaviour sanitizers" OFF)

if(STARSUMS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

function(starsums_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
