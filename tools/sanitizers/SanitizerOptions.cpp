// Run-time options of the sanitizers, built into every program of a build
// with TARVIX_SANITIZE (the asan preset), so that a test behaves alike run by
// CTest, by scripts/test's shuffled run or by hand: the first report of the
// address, leak or undefined-behaviour sanitizer ends the program with a
// failure and the stack of the fault. Leaks that belong to the system's
// libraries are named in lsan.supp beside this file.
//
// ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS in the environment are read
// after these and win: UBSAN_OPTIONS=halt_on_error=0 shows every
// undefined-behaviour report of a run instead of stopping at the first.

extern "C" {

// intercept_tls_get_addr=0: with this system's C library (glibc 2.36) the
// sanitizer of g++ 12 takes the size of a dlopen()ed library's thread-local
// block from a C-library malloc header that its own allocator never wrote, and
// the leak check at exit scans the bogus range and crashes ("Tracer caught
// signal 11", a test program of the wizard run whole). Those blocks come from
// the sanitizer's heap, so the leak check still follows them like any other
// allocation.
__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:"
           "detect_stack_use_after_return=1:intercept_tls_get_addr=0";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:report_error_type=1";
}

__attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "suppressions=" TARVIX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
}
