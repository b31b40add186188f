#include <gmock/gmock.h>

#include "JsonLayout.h"

namespace {

TEST(JsonLayout, WritesWhatChangedInTheSpacingOfWhatStoodThere) {
    const struct {
        const char* source;
        const char* value;
        const char* expected;
    } kCases[] = {
        {"{\"a\":1,  \"b\" : [1,2]}\n", R"({"a": 2, "b": [1, 2]})", "{\"a\":2,  \"b\" : [1,2]}\n"},
        {"{\n  \"a\": 1,\n  \"b\": 2\n}", R"({"a": 1, "b": 3, "c": {"d": [4]}})",
         "{\n  \"a\": 1,\n  \"b\": 3,\n  \"c\": {\n    \"d\": [\n      4\n    ]\n  }\n}"},
        {"{\n  \"a\": 1,\n  \"b\": 2\n}", R"({"b": 2})", "{\n  \"b\": 2\n}"},
        {R"(["x", "y",   "z"])", R"(["x", "new", "y", "z"])", R"(["x", "new", "y",   "z"])"},
        {R"(["x", "y", "z"])", R"(["x", "z"])", R"(["x", "z"])"},
        {R"({"a": [], "b": {}})", R"({"a": [1, {"c": true}], "b": {}})", R"({"a": [1, {"c": true}], "b": {}})"},
        {R"({"a": [1, 2]})", R"({"a": []})", R"({"a": []})"},
        {R"({"s": "\u00e9t\u00e9", "t": 1.0})", R"({"s": "été", "t": 1})", R"({"s": "\u00e9t\u00e9", "t": 1.0})"},
        {R"({"s": "old"})", R"({"s": "new\r\u0004"})", R"({"s": "new\r\u0004"})"},
    };
    for (const auto& [source, value, expected] : kCases) {
        EXPECT_EQ(WriteInLayoutOf(Json::parse(value), source), expected) << source;
    }
}

TEST(JsonLayout, KeysFollowTheModelAndMissingOnesComeBack) {
    Json value = Json::parse(R"({"b": 1, "a": [{"y": 2, "x": 1}], "c": 3})");
    const Json model = Json::parse(R"({"a": [{"x": 0, "y": 0, "z": false}], "d": null, "b": 0})");
    OrderKeysLike(value, model);
    EXPECT_EQ(value.dump(), R"({"a":[{"x":1,"y":2}],"b":1,"c":3})");
    AddMissingKeys(value, model);
    RemoveKeysNotIn(value, model);
    OrderKeysLike(value, model);
    EXPECT_EQ(value.dump(), R"({"a":[{"x":1,"y":2,"z":false}],"d":null,"b":1})");
}

}  // namespace
