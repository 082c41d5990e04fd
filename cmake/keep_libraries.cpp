// Linked into sanitized programs only. The graphics driver is unloaded at exit, and what its globals held would then
// look like leaks.
extern "C" int dlclose(void*) { return 0; }

// ThreadSanitizer cannot see the atomics with which uninstrumented libraries order their threads: the software
// graphics driver's own, and SDL's spin lock over the pixel formats that surfaces on two threads share.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\nrace:libSDL2-2.0.so"; }

// The software graphics driver loses a few kilobytes of its own in the test of materials with shaders of their own,
// since the screen keeps its still layers in a picture of their own. It allocates them itself, and nothing of ours
// points to them.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so"; }
