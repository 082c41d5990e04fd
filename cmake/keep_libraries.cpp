// Linked into sanitized programs only. The graphics driver is unloaded at exit, and what its globals held would then
// look like leaks.
extern "C" int dlclose(void*) { return 0; }
