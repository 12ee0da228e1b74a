// Fontconfig keeps its configuration, loaded at the first font look-up, until FcFini, which
// nothing in a program that keeps drawing text calls. The leak checker of sanitizer builds
// reads these lines (the function is unused otherwise).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
