// Linked into sanitized programs only. The graphics driver is unloaded at exit, and what its globals held would then
// look like leaks.
extern "C" int dlclose(void*) { return 0; }

// ThreadSanitizer cannot see the atomics with which the software graphics driver orders its own threads.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so"; }
