// CMake needs one source to build the precompiled header with.
