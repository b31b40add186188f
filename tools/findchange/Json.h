#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>

#include "host/core/Types.h"

/// Keeps the keys of an object in the order written: a script record applies its pairs in that order, and a document
/// that is written back keeps the look of the one that was read.
using Json = nlohmann::ordered_json;

/// Something wrong with what the user gave, worded for the user.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws InputError for text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);
/// The same for the whole of a string, whose spare room the parser may read past its end rather than copy it.
Json ParseJsonString(const ZQString& text);

/// A JSON value with its path. Every accessor throws an InputError that gives the path when the value is not as asked.
class JsonView {
public:
    explicit JsonView(const Json& value, ZQString path = {}) : fValue(&value), fPath(std::move(path)) {}

    const Json& Raw() const { return *fValue; }
    [[noreturn]] void Fail(std::string_view problem) const;

    bool AsBool() const;
    int32_t AsInt() const;
    int32_t AsIntWithin(int32_t least, int32_t most) const;
    ZQReal AsReal() const;
    const ZQString& AsString() const;
    std::vector<JsonView> AsArray() const;
    std::vector<std::pair<ZQString, JsonView>> AsObject() const;

    /// The value that this string names.
    template <class T, size_t kCount>
    T AsOneOf(const std::pair<std::string_view, T> (&choices)[kCount]) const {
        for (const auto& [name, value] : choices) {
            if (name == AsString()) return value;
        }
        Fail("unknown value \"" + AsString() + "\"");
    }

    std::optional<JsonView> Optional(std::string_view key) const;
    JsonView Required(std::string_view key) const;
    /// Refuses an object with any other key.
    void AllowOnly(std::span<const std::string_view> keys) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly({keys.begin(), keys.size()}); }

private:
    const Json& Expect(bool isRightType, std::string_view what) const;
    JsonView Member(std::string_view key, const Json& value) const;

    const Json* fValue;
    ZQString fPath;
};

/// The name under which `choices` lists `value`; empty when it does not.
template <class T, size_t kCount>
std::string_view NameOf(T value, const std::pair<std::string_view, T> (&choices)[kCount]) {
    for (const auto& [name, each] : choices) {
        if (each == value) return name;
    }
    return {};
}
