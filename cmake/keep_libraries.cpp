// Linked into sanitized programs only. The graphics driver is unloaded at exit, and what its globals held would then
// look like leaks.
extern "C" int dlclose(void*) { return 0; }

// ThreadSanitizer cannot see the atomics with which uninstrumented libraries order their threads: the software
// graphics driver's own, and SDL's spin lock over the pixel formats that surfaces on two threads share.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\nrace:libSDL2-2.0.so"; }

// In a real window, SDL's connection to the session bus leaves one buffer of the bus library's own at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
