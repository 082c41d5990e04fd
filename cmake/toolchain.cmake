# The compiler, its warnings and the sanitizers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Tovalinka needs clang 19 or later (g++ 12 destroys temporaries inside co_await twice). "
                      "Use ./run, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# This standard library's std::stable_sort calls a function that it has deprecated itself.
add_compile_options(-Wno-deprecated-declarations)
# Without a time stamp in it, ccache can reuse the precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(TOVALINKA_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(TOVALINKA_SANITIZERS)
  add_compile_options(-fsanitize=${TOVALINKA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TOVALINKA_SANITIZERS})
endif()
