// Linked into every sanitized program. The graphics driver leaks its window buffers; the leak
// checker can only tell those from other leaks while the driver is still loaded.

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"  // Mesa, on Debian 12
           "leak:libGLX_mesa.so";  // and on Debian 13
}
