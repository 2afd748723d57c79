// LeakSanitizer suppressions built into the drawing tests, for system libraries only (never for
// the program's own code): D-Bus, which SDL's video start-up opens for the desktop session, keeps
// a connection buffer until the process ends. Built in, so the sanitizer run needs no settings.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
