/*
 * Hands the same option strings to this process, through hooks the sanitizer runtimes call by
 * name, and to child processes, through the environment. Both are compiled only where
 * AddressSanitizer is detected.
 */
#include "SanitizerOptions.h"

#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define TALLYFORM_UNDER_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALLYFORM_UNDER_SANITIZERS 1
#endif
#endif

namespace {

// Without a sanitizer nothing reads these two, hence maybe_unused.
[[maybe_unused]] constexpr const char* kAddressOptions = "detect_leaks=0:halt_on_error=1:abort_on_error=0";
[[maybe_unused]] constexpr const char* kUndefinedOptions = "print_stacktrace=1:halt_on_error=1";

} // namespace

#ifdef TALLYFORM_UNDER_SANITIZERS
extern "C" {

const char* __asan_default_options()
{
    return kAddressOptions;
}

const char* __ubsan_default_options()
{
    return kUndefinedOptions;
}

} // extern "C"
#endif

void PassSanitizerOptionsOn()
{
#ifdef TALLYFORM_UNDER_SANITIZERS
    // A variable set but empty counts as unset; one with text is kept whole, not merged with these
    // options.
    if (qEnvironmentVariableIsEmpty("ASAN_OPTIONS"))
        qputenv("ASAN_OPTIONS", kAddressOptions);
    if (qEnvironmentVariableIsEmpty("UBSAN_OPTIONS"))
        qputenv("UBSAN_OPTIONS", kUndefinedOptions);
#endif
}

bool HoldsSanitizerReport(const QString& errorOutput)
{
    // UndefinedBehaviorSanitizer's lines carry "runtime error:" and not the tool's name.
    return errorOutput.contains(QLatin1String("ERROR: AddressSanitizer"))
           || errorOutput.contains(QLatin1String("ERROR: LeakSanitizer"))
           || errorOutput.contains(QLatin1String("runtime error:"));
}
