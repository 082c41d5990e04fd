# Third-party libraries, all from the system. packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links libraries found by pkg-config. Only their include folders are taken: a definition of theirs would make the
# target's flags differ from those of the precompiled header.
function(tovalinka_use target)
  foreach(library ${ARGN})
    string(MAKE_C_IDENTIFIER "LIB_${library}" prefix)
    pkg_check_modules(${prefix} REQUIRED QUIET ${library})
    target_include_directories(${target} SYSTEM PRIVATE ${${prefix}_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${${prefix}_LIBRARIES})
  endforeach()
endfunction()
