#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/script/IScript.h"
#include "host/script/ScriptErrors.h"
#include "host/script/ScriptID.h"

class IScript;
class ScriptData;

/// The kinds of value, by the numbers that handlers may test.
enum class ScriptDataType : int32_t {
    kEmpty = 0,  ///< no value was given at all
    kBoolean = 1,
    kString = 2,
    kInt32 = 3,
    kEnumeration = 4,
    kReal = 5,
    kObject = 7,  ///< one script object, or a nil object reference
    kObjectList = 8,
    kList = 9,
    kRecord = 10,
    kNothing = 12,  ///< the script's "nothing"
};

using ScriptList = std::vector<ScriptData>;
using ScriptRecordEntry = std::pair<ScriptID, ScriptData>;
/// Pairs in the order given.
using ScriptRecord = std::vector<ScriptRecordEntry>;
using ScriptObjectList = std::vector<InterfacePtr<IScript>>;

/// The enumerator that stands for nothing, as in an unset tint.
inline constexpr ScriptID kNothingEnumerator{"nada"};

/// What a script passes or gets back: one value of one kind. The getters answer kSuccess and fill their argument, or
/// kScriptDataTypeError and leave it alone. The only conversion is from int32 to real:
///
///     ScriptData value(int32_t(40));
///     ZQReal tint;  value.GetReal(&tint);        // kSuccess, 40.0
///     int32_t n;    ScriptData(40.5).GetInt32(&n);  // kScriptDataTypeError
class ScriptData {
public:
    ScriptData() = default;
    explicit ScriptData(bool value) : fType(ScriptDataType::kBoolean), fValue(value) {}
    explicit ScriptData(int32_t value) : fType(ScriptDataType::kInt32), fValue(value) {}
    explicit ScriptData(ZQReal value) : fType(ScriptDataType::kReal), fValue(value) {}
    explicit ScriptData(ZQString value) : fType(ScriptDataType::kString), fValue(std::move(value)) {}
    explicit ScriptData(const char* value) : ScriptData(ZQString(value)) {}
    /// A nil object is a valid value: the empty object reference.
    explicit ScriptData(InterfacePtr<IScript> object);
    explicit ScriptData(ScriptObjectList objects);
    explicit ScriptData(ScriptList list);
    explicit ScriptData(ScriptRecord record);

    static ScriptData Enumeration(ScriptID enumerator);
    static ScriptData Nothing();

    ScriptDataType GetType() const { return fType; }

    ErrorCode GetBoolean(bool* out) const;
    ErrorCode GetInt32(int32_t* out) const;
    /// Also takes an int32.
    ErrorCode GetReal(ZQReal* out) const;
    ErrorCode GetString(ZQString* out) const;
    ErrorCode GetEnumeration(ScriptID* out) const;
    /// The object, or nil for the empty reference.
    ErrorCode GetObject(InterfacePtr<IScript>* out) const;
    /// Also takes a list of objects, as a list of object values.
    ErrorCode GetList(ScriptList* out) const;
    ErrorCode GetRecord(ScriptRecord* out) const;

    void SetBoolean(bool value) { *this = ScriptData(value); }
    void SetInt32(int32_t value) { *this = ScriptData(value); }
    void SetString(ZQString value) { *this = ScriptData(std::move(value)); }
    void SetEnumeration(ScriptID enumerator) { *this = Enumeration(enumerator); }

    /// For messages: "true", "12", "2.5", "\"text\"", "Fgrs", "nothing", "[...]".
    ZQString GetValueAsString() const;

private:
    using Value = std::variant<std::monostate, bool, int32_t, ZQReal, ZQString, ScriptID, InterfacePtr<IScript>,
                               ScriptObjectList, ScriptList, ScriptRecord>;

    ScriptDataType fType = ScriptDataType::kEmpty;
    Value fValue;
};
