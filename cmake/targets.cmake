# Every library and program is made here, so that all share one precompiled header.

add_library(precompiled STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(precompiled PUBLIC fmt Threads::Threads)

function(tovalinka_configure target)
  target_link_libraries(${target} PUBLIC precompiled ${ARGN})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# tovalinka_library(name folder [EXCEPT regex] [LINKS libraries...]): every source below the folder but its main.cpp.
function(tovalinka_library name folder)
  cmake_parse_arguments(arg "" "EXCEPT" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  add_library(${name} STATIC ${sources})
  tovalinka_configure(${name} ${arg_LINKS})
endfunction()

# tovalinka_program(name source libraries...)
function(tovalinka_program name source)
  add_executable(${name} ${source})
  if(TOVALINKA_SANITIZERS)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/keep_libraries.cpp)
  endif()
  tovalinka_configure(${name} ${ARGN})
endfunction()
