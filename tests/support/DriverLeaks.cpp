// Linked into every sanitized program. The graphics driver leaks some of its buffers; the leak
// checker can only tell those from other leaks while the driver is still loaded.

extern "C" int dlclose(void*) {
    return 0;
}

// Mesa's libraries: the first on Debian 12, the others on Debian 13.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libgallium";
}
