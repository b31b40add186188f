#include <gmock/gmock.h>

#include "Json.h"

namespace {

/// What ParseJson makes of a text: its member "value", as CBOR, which tells whole numbers from fractions, or the error.
std::string Outcome(const ZQString& text) {
    try {
        const std::vector<uint8_t> bytes = Json::to_cbor(ParseJson(text)["value"]);
        return {bytes.begin(), bytes.end()};
    } catch (const InputError& error) {
        return std::string("error: ") + error.what();
    }
}

// A long text is read another way than a short one; the value or error that comes of it must be the same.
TEST(JsonTest, ReadsALongTextAsItReadsAShortOne) {
    const ZQString kValues[] = {
        "0",
        "-0",
        "-0.0",
        "1.0",
        "1E2",
        "-7",
        "9223372036854775808",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775809",
        "5e-324",
        "1e400",
        "01",
        R"("\u00e9\ud83d\ude00\u0000\n")",
        "\"é€𝄞\"",
        R"("\ud800")",
        "\"\xC3\"",
        R"([[], {}, [null, true, false], {"b": 1, "a": [2]}])",
        R"({"a": 1, "a": 2})",
        R"({"a": {"b": 1, "b": 2}})",
        ZQString(199, '[') + ZQString(199, ']'),
        ZQString(200, '[') + ZQString(200, ']'),
        "[,]",
    };
    const ZQString padding(size_t{1} << 17, 'x');
    for (const ZQString& value : kValues) {
        for (const char* start : {"", "\xEF\xBB\xBF "}) {
            ZQString head = start;
            head.append("{\"value\": ").append(value).append(", \"padding\": \"");
            EXPECT_EQ(Outcome(head + padding + "\"}"), Outcome(head + "\"}")) << start << value;
        }
    }
}

}  // namespace
