// The graphics driver is unloaded with its last context, and whatever its globals pointed to would then be
// reported as leaked, from a module that no suppression can name. So under the sanitizer nothing is unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }  // NOLINT(readability-identifier-naming)
#endif
