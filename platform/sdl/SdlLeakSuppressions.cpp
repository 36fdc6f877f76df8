// Leak checking of sanitizer builds: libdbus keeps SDL's desktop-bus connection (input methods,
// screensaver) until the process ends, by design; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
