// What the sanitizers of the sanitized build (TALLYFORM_SANITIZED) take by default in
// the readers' tests, so the test program runs the same from ctest or by hand. Other
// builds never call these.

extern "C" {

// FreeXL (Debian's 1.0.6) keeps memory it allocated for some damaged .xls files, with
// or without a handle to close: that leak is inside the library, out of the reader's
// reach. Everything else the reader tests allocate must be freed.
const char* __lsan_default_suppressions()
{
    return "leak:libfreexl.so\n";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

} // extern "C"
