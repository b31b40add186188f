/*
 * Holds one script value of varying type and hands it out through typed getters that return an
 * error code on a mismatch. Constructors and factories set a type tag, but the getters go by the
 * alternative held in the variant, mostly through the shared Take helper. Two getters widen: whole
 * numbers are accepted as reals, and object lists as general lists. GetValueAsString turns any
 * value into short text.
 */
#include "host/script/ScriptData.h"

#include <sstream>

namespace {

// On a mismatch *out stays as it was, so a caller has to check the error before reading it.
template <class T>
ErrorCode Take(const auto& value, T* out) {
    const T* held = std::get_if<T>(&value);
    if (!held) return kScriptDataTypeError;
    *out = *held;
    return kSuccess;
}

}  // namespace

ScriptData::ScriptData(InterfacePtr<IScript> object) : fType(ScriptDataType::kObject), fValue(std::move(object)) {}
ScriptData::ScriptData(ScriptObjectList objects) : fType(ScriptDataType::kObjectList), fValue(std::move(objects)) {}
ScriptData::ScriptData(ScriptList list) : fType(ScriptDataType::kList), fValue(std::move(list)) {}
ScriptData::ScriptData(ScriptRecord record) : fType(ScriptDataType::kRecord), fValue(std::move(record)) {}

ScriptData ScriptData::Enumeration(ScriptID enumerator) {
    ScriptData data;
    data.fType = ScriptDataType::kEnumeration;
    data.fValue = enumerator;
    return data;
}

ScriptData ScriptData::Nothing() {
    ScriptData data;
    data.fType = ScriptDataType::kNothing;
    return data;
}

ErrorCode ScriptData::GetBoolean(bool* out) const {
    return Take(fValue, out);
}

ErrorCode ScriptData::GetInt32(int32_t* out) const {
    return Take(fValue, out);
}

ErrorCode ScriptData::GetReal(ZQReal* out) const {
    // A held 3 comes back as 3.0, but the reverse does not work: GetInt32 on a held 3.0 returns
    // kScriptDataTypeError.
    if (const int32_t* whole = std::get_if<int32_t>(&fValue)) {
        *out = *whole;
        return kSuccess;
    }
    return Take(fValue, out);
}

ErrorCode ScriptData::GetString(ZQString* out) const {
    return Take(fValue, out);
}

ErrorCode ScriptData::GetEnumeration(ScriptID* out) const {
    return Take(fValue, out);
}

ErrorCode ScriptData::GetObject(InterfacePtr<IScript>* out) const {
    return Take(fValue, out);
}

ErrorCode ScriptData::GetList(ScriptList* out) const {
    if (const ScriptObjectList* objects = std::get_if<ScriptObjectList>(&fValue)) {
        // Clearing keeps earlier contents of the caller's list out of the result: two objects give
        // exactly two entries, and an empty object list gives an empty list.
        out->clear();
        for (const auto& object : *objects) out->emplace_back(object);
        return kSuccess;
    }
    return Take(fValue, out);
}

ErrorCode ScriptData::GetRecord(ScriptRecord* out) const {
    return Take(fValue, out);
}

ZQString ScriptData::GetValueAsString() const {
    struct Printer {
        ZQString operator()(std::monostate) const { return "nothing"; }
        ZQString operator()(bool value) const { return value ? "true" : "false"; }
        ZQString operator()(int32_t value) const { return std::to_string(value); }
        ZQString operator()(ZQReal value) const {
            std::ostringstream text;
            // The classic locale keeps the decimal separator a point whatever the global locale
            // is. Default stream precision applies, so 0.1234567 prints as 0.123457 and 2.0 as 2.
            text.imbue(std::locale::classic());
            text << value;
            return text.str();
        }
        // The quotes tell the string "12" from the number 12.
        ZQString operator()(const ZQString& value) const { return "\"" + value + "\""; }
        ZQString operator()(ScriptID value) const { return value.ToString(); }
        ZQString operator()(const InterfacePtr<IScript>& value) const { return value ? "object" : "null object"; }
        ZQString operator()(const ScriptObjectList& value) const { return Many(value.size()); }
        ZQString operator()(const ScriptList& value) const { return Many(value.size()); }
        ZQString operator()(const ScriptRecord& value) const { return "{" + std::to_string(value.size()) + "}"; }
        static ZQString Many(size_t count) { return "[" + std::to_string(count) + "]"; }
    };
    return std::visit(Printer(), fValue);
}
