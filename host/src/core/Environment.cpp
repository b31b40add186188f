/*
 * Builds the one process-wide environment on first use and sends failed assertions and locale
 * queries to it.
 */
#include "core/Environment.h"

#include "host/core/Assert.h"

using standin::TheEnvironment;

standin::Environment& standin::TheEnvironment() {
    static Environment environment;
    return environment;
}

void AssertFailed(std::string_view message, std::source_location where) {
    standin::Recorder::Add(TheEnvironment().recorder.assertions, {ZQString(message), where.file_name(), where.line()});
}

LocaleSetting WLocaleSetting::GetLocale() {
    return TheEnvironment().locale;
}
