/*
 * Checks the functions that keep a saved JSON file close to the one it came from. WriteInLayoutOf
 * writes a value in the spacing and spelling of an older text, while SplitRunsLike, OrderKeysLike,
 * AddMissingKeys and RemoveKeysNotIn reshape a value in place after an older value, the model. The
 * tables pair old and new data with the exact result, so that a needless difference fails as much
 * as a wrong value.
 */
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
        {"{\r\n\t\"a\": 1\r\n}", R"({"a": 1, "b": [2]})", "{\r\n\t\"a\": 1,\r\n\t\"b\": [\r\n\t\t2\r\n\t]\r\n}"},
        {"\xEF\xBB\xBF{\"a\": 1}\n", R"({"a": 2})", "\xEF\xBB\xBF{\"a\": 2}\n"},
        {"[\n  {\"a\": 1},\n  {\"b\": 2}\n]", R"([{"a": 1}, {"c": {"d": 3}}, {"b": 2}])",
         "[\n  {\"a\": 1},\n  {\"c\": {\"d\": 3}},\n  {\"b\": 2}\n]"},
        {R"({"s": "caf\u00e9"})", R"({"s": "caf\u00e9s"})", R"({"s": "caf\u00e9s"})"},
        {R"(["a","b",{"text":"c","x":1.0},{"note":["d"]},{"id":"t","e":[]}])",
         R"(["aB", {"text": "C", "x": 1}, {"note": ["D"]}, {"id": "t", "e": [2]}])",
         R"(["aB",{"text":"C","x":1.0},{"note":["D"]},{"id":"t","e":[2]}])"},
        {R"([{"id":"a"},{"id":"b", "n" : 2},{"id":"c","n":3}])", R"([{"id": "a"}, {"id": "c", "n": 4}])",
         R"([{"id":"a"},{"id":"c","n":4}])"},
    };
    for (const auto& [source, value, expected] : kCases) {
        EXPECT_EQ(WriteInLayoutOf(Json::parse(value), source), expected) << source;
    }
}

// A run is split only where a piece of the model survives whole. "a 1b two" still ends in "b two",
// so the rest becomes the first piece; "1one1two" holds neither piece and stays whole. Attributes
// are compared without regard to key order, and cells and footnotes are split too, but a list such
// as xmlTags is not.
TEST(JsonLayout, RunsOfTextAreSplitWhereTheFileGaveThemInWholePieces) {
    const struct {
        const char* value;
        const char* model;
        const char* expected;
    } kCases[] = {
        {R"({"content": ["a 1b two"]})", R"({"content": ["a one", "b two"]})", R"({"content": ["a 1", "b two"]})"},
        {R"({"content": ["1one1two"]})", R"({"content": ["a one", "b two"]})", R"({"content": ["1one1two"]})"},
        {R"({"content": ["ab", {"text": "X", "characterStyle": "B"}, "ac"]})",
         R"({"content": ["ab", {"text": "x", "characterStyle": "B"}, "a", "c"]})",
         R"({"content": ["ab", {"text": "X", "characterStyle": "B"}, "a", "c"]})"},
        {R"({"content": [{"text": "a1", "attributes": {"x": 1, "y": 2}}]})",
         R"({"content": [{"text": "a", "attributes": {"y": 2, "x": 1}}, {"text": "b", "attributes": {"y": 2, "x": 1}}]})",
         R"({"content": [{"text": "a", "attributes": {"x": 1, "y": 2}}, {"text": "1", "attributes": {"x": 1, "y": 2}}]})"},
        {R"({"content": [{"table": [[["x1z"]]]}, {"footnote": ["p1"]}]})",
         R"({"content": [{"table": [[["x", "1y"]]]}, {"footnote": ["p", "q"]}]})",
         R"({"content": [{"table": [[["x", "1z"]]]}, {"footnote": ["p", "1"]}]})"},
        {R"({"xmlTags": ["ab"]})", R"({"xmlTags": ["a", "b"]})", R"({"xmlTags": ["ab"]})"},
    };
    for (const auto& [value, model, expected] : kCases) {
        Json split = Json::parse(value);
        SplitRunsLike(split, Json::parse(model));
        // Comparing dumps ignores the spacing in the table but not the order of keys.
        EXPECT_EQ(split.dump(), Json::parse(expected).dump()) << value;
    }
}

TEST(JsonLayout, KeysFollowTheModelAndMissingOnesComeBack) {
    Json value = Json::parse(R"({"b": 1, "a": [{"y": 2, "x": 1}], "c": 3})");
    const Json model = Json::parse(R"({"a": [{"x": 0, "y": 0, "z": false}], "d": null, "b": 0})");
    OrderKeysLike(value, model);
    // A key that the model lacks, here c, goes last, and the value's numbers stay. Ordering alone
    // neither adds d nor drops c.
    EXPECT_EQ(value.dump(), R"({"a":[{"x":1,"y":2}],"b":1,"c":3})");
    AddMissingKeys(value, model);
    RemoveKeysNotIn(value, model);
    // The keys are ordered again because d has to stand between a and b, wherever AddMissingKeys
    // put it.
    OrderKeysLike(value, model);
    EXPECT_EQ(value.dump(), R"({"a":[{"x":1,"y":2,"z":false}],"d":null,"b":1})");
}

// A long string is escaped another way than a short one; it must come out as the library writes it.
TEST(JsonLayout, WritesALongStringAsTheLibraryDoes) {
    ZQString every;
    // Includes the zero byte, the control characters, the quote and the backslash.
    for (int byte = 0; byte < 0x80; ++byte) every += static_cast<char>(byte);
    every += "é€𝄞\xEF\xBF\xBF";
    // The second text is broken UTF-8: \xC3 opens a two-byte character, but "(" cannot continue
    // it.
    const ZQString kTexts[] = {every, "\xC3(", ZQString(40, 'a') + "\"\\\u2028"};
    for (const ZQString& text : kTexts) {
        // The text is repeated past 131072 bytes, with 0 to 36 letters x between copies, so that
        // the characters to escape fall at changing offsets.
        ZQString longText;
        while (longText.size() < (size_t{1} << 17)) longText += text + ZQString(longText.size() % 37, 'x');
        const Json value{{"s", longText}};
        // By default dump throws on broken UTF-8; this handler writes a replacement character
        // instead.
        const ZQString written = value["s"].dump(-1, ' ', false, Json::error_handler_t::replace);
        EXPECT_EQ(WriteInLayoutOf(value, R"({"s": "old"})"), R"({"s": )" + written + "}") << text;
        // Read as a source, the long string ends where it ends, whatever it escapes, and the layout after it stays.
        const ZQString source = "{\"s\":  " + written + ",\n \"n\": 1}";
        EXPECT_EQ(WriteInLayoutOf({{"s", longText}, {"n", 2}}, source), "{\"s\":  " + written + ",\n \"n\": 2}")
            << text;
    }
}

}  // namespace
