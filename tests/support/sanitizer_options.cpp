// Sanitizer settings of every test program, compiled in so that they hold however a test is
// started (ctest, a debugger, by hand): leaks are reported, undefined behaviour stops the test,
// and leaks inside system libraries the program cannot free are not reported.
extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libQt6Widgets\n"
           "leak:libglib\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libasound\n"
           "leak:libcdio\n" // a cue sheet naming a missing file leaks inside libcdio's open
           "leak:libpulse\n"
           "leak:libSDL2\n";
}
}
