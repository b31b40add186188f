/*
 * Sends JSON script requests to the engine and compares the answers, following preferences from
 * the request that sets them to the method that acts on them. The fixture opens one small
 * document, and Run then plays a list of steps against it in order. Steps build on each other: a
 * preference set in one is used by a later one, and the ranges in an answer count from the text as
 * the earlier changes left it.
 */
#include "support/EngineTest.h"

namespace {

class PreferenceRequestsTest : public EngineTest {
protected:
    // The content is chosen for the searches: a double space, two matches of one word, half-width
    // katakana, red text, and two frames of which only box has the object style.
    PreferenceRequestsTest() {
        Do(R"({"do": "open", "document": {"swatches": {"Red": [0, 100, 100, 0]},
               "objectStyles": {"Boxed": {"strokeWeight": 2}},
               "stories": [{"id": "s", "content": ["one  two ｶﾀｶﾅ two ", {"text": "red", "attributes": {"fillColor": "Red"}}]}],
               "spreads": [{"items": [{"id": "frame", "kind": "text", "story": "s"},
                                      {"id": "box", "kind": "unassigned", "objectStyle": "Boxed",
                                       "attributes": {"fillColor": "Red"}}]}]}})");
    }

    struct Step {
        const char* request;
        const char* answer;  ///< its code and value
    };

    void Run(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            // The whole answer is compared, so a value too many or too few fails. Seconds and
            // message are taken out first, as the steps list neither.
            Json answer = Do(step.request);
            answer.erase("seconds");
            answer.erase("message");
            EXPECT_EQ(answer, ParseJson(step.answer)) << step.request;
        }
    }
};

TEST_F(PreferenceRequestsTest, PreferencesOfEveryModeDriveItsMethods) {
    // Each method sees the text that the last one left. The word two stands at 5 and 14, but the
    // second hit is reported at 12 because the first lost two characters. Joining the double space
    // at 3 then moves the katakana from 7 to 6, hence the range 6 to 10. The tint of 100.5 is
    // refused with its own code, and the colour change after it still runs.
    Run({
        {R"({"do": "script", "object": "pFTP", "set": "FndW", "value": "two"})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pCxP", "set": "Chgo", "value": "2"})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pFCT", "set": "FHWd", "value": true})", R"({"code": 0})"},
        {R"({"do": "script", "method": "ChgT", "target": {"story": "s"}})",
         R"({"code": 0, "value": [{"story": "s", "start": 5, "end": 6}, {"story": "s", "start": 12, "end": 13}]})"},

        {R"({"do": "script", "object": "pFGP", "set": "FndW", "value": " {2,}"})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pCGP", "set": "Chgo", "value": " "})", R"({"code": 0})"},
        {R"({"do": "script", "method": "FCGp", "target": {"document": 0}})",
         R"({"code": 0, "value": [{"story": "s", "start": 3, "end": 4}]})"},

        {R"({"do": "script", "object": "pFCO", "set": "FOTe", "value": {"enum": "FUFs"}})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pFOP", "set": "fcos", "value": "Boxed"})", R"({"code": 0})"},
        {R"({"do": "script", "method": "FOjt", "target": {"document": 0}})",
         R"({"code": 0, "value": [{"item": "box"}]})"},

        {R"({"do": "script", "object": "pFLP", "set": "FCTy", "value": {"enum": "FHwK"}})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pCLP", "set": "CCTy", "value": {"enum": "FFwK"}})", R"({"code": 0})"},
        {R"({"do": "script", "method": "FCTl", "target": {"story": "s"}})",
         R"({"code": 0, "value": [{"story": "s", "start": 6, "end": 10}]})"},

        {R"({"do": "script", "object": "pFCr", "set": "FndW", "value": {"swatch": "Red", "document": 0}})",
         R"({"code": 0})"},
        {R"({"do": "script", "object": "pCCP", "set": "Chgo", "value": {"swatch": "Black"}})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pFCr", "set": "tint", "value": 100.5})", R"({"code": 30478})"},
        {R"({"do": "script", "method": "FCCl"})", R"({"code": 0, "value": 1})"},
        {R"({"do": "script", "object": "pCCP", "get": "Chgo"})", R"({"code": 0, "value": {"name": "Black"}})"},
    });
    // Shows all text changes at once: both words, the joined spaces and the full-width katakana.
    // The colour change leaves the characters alone.
    EXPECT_EQ(Do(R"({"do": "text", "story": "s"})")["text"], "one 2 カタカナ 2 red\r");
}

TEST_F(PreferenceRequestsTest, GlyphPreferencesAndResets) {
    // Setting the whole find object to null brings its glyph back to -1 and its font pair to two
    // empty strings, while the change object keeps glyph 37. The search mode is set through one
    // object and read through the other, so they share it. Text instead of null is refused as a
    // reset.
    Run({
        {R"({"do": "script", "object": "pFPP", "set": "Fgid", "value": 36})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pFPP", "set": "Fros", "value": ["R", "O"]})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pFPP", "get": "Fros"})", R"({"code": 0, "value": ["R", "O"]})"},
        {R"({"do": "script", "object": "pCPP", "set": "Fgid", "value": 37})", R"({"code": 0})"},
        {R"({"do": "script", "set": "pFPP", "value": null})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pFPP", "get": "Fgid"})", R"({"code": 0, "value": -1})"},
        {R"({"do": "script", "object": "pFPP", "get": "Fros"})", R"({"code": 0, "value": ["", ""]})"},
        {R"({"do": "script", "object": "pCPP", "get": "Fgid"})", R"({"code": 0, "value": 37})"},
        {R"({"do": "script", "object": "pFnd", "set": "Fsmd", "value": {"enum": "Fgls"}})", R"({"code": 0})"},
        {R"({"do": "script", "object": "pChg", "get": "Fsmd"})", R"({"code": 0, "value": {"enum": "Fgls"}})"},
        {R"({"do": "script", "set": "pFTP", "value": "x"})", R"({"code": 30477})"},
    });
}

}  // namespace
