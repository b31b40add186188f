#pragma once

#include "host/core/Session.h"
#include "host/script/IScriptUtils.h"
#include "scripting/prefs/PropertyTable.h"

namespace ScriptPreferences {

/// What most handlers share: without the session's options nothing is read or written; a read appends its value to
/// the request under the property; a request that neither reads nor sets answers `whenNeither`.
///
///     return RunFramed(call, kSuccess,
///         [&](IFindChangeOptions& options, ScriptData* value) { ...; return kSuccess; },
///         [&](IFindChangeOptions& options) { ...; return ProcessOptionCommand(...); });
template <class Read, class Write>
ErrorCode RunFramed(const PropertyCall& call, ErrorCode whenNeither, Read read, Write write) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options) return kFailure;
    if (call.request->IsPropertyGet()) {
        ScriptData value;
        if (const ErrorCode error = read(*options, &value)) return error;
        call.request->AppendReturnData(call.script, call.row.property, value);
        return kSuccess;
    }
    if (call.request->IsPropertyPut()) return write(*options);
    return whenNeither;
}

/// The value that the request sets; empty, with the request's error, when it carries none.
inline ErrorCode ExtractValue(const PropertyCall& call, ScriptData* value) {
    return call.request->ExtractRequestData(call.row.property, *value);
}

inline bool IsNothing(const ScriptData& value) {
    const auto utils = UtilsBoss::QueryUtils<IScriptUtils>();
    return utils && utils->IsNothing(value);
}

inline ErrorCode ReportInvalidValue(const PropertyCall& call, ErrorCode error) {
    const auto utils = UtilsBoss::QueryUtils<IScriptErrorUtils>();
    return utils ? utils->SetInvalidPropertyErrorData(call.request, call.row.property, error) : error;
}

/// An enumerator and the number that it stands for.
struct EnumeratorRow {
    ScriptID enumerator;
    int32_t value;
};

/// Nil when no row has the enumerator.
inline const EnumeratorRow* FindEnumerator(std::span<const EnumeratorRow> rows, ScriptID enumerator) {
    for (const EnumeratorRow& row : rows) {
        if (row.enumerator == enumerator) return &row;
    }
    return nullptr;
}

inline const EnumeratorRow* FindEnumeratorOf(std::span<const EnumeratorRow> rows, int32_t value) {
    for (const EnumeratorRow& row : rows) {
        if (row.value == value) return &row;
    }
    return nullptr;
}

}  // namespace ScriptPreferences
