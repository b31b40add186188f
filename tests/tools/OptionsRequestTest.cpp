/*
 * Sends "options" requests to the engine and checks the answer, which holds the full set of find
 * and change options. Options live on from one request to the next, so the tests build on what
 * they set before, and an empty request reads the state without changing it. The fixture's set of
 * unusual values serves to show that each option is set, replaced, left alone on failure and
 * restored on abort.
 */
#include "command/UndoHistory.h"
#include "host/command/CmdUtils.h"
#include "support/EngineTest.h"

namespace {

class OptionsRequestTest : public EngineTest {
protected:
    // Takes a copy, so the added "do" does not end up in the caller's fields, which are compared
    // with answers later.
    Json Set(Json fields) {
        fields["do"] = "options";
        return Do(fields)["options"];
    }
    // Parses a literal first; passed as Json directly, it would become a JSON string instead of an
    // object.
    Json Set(const char* fields) { return Set(ParseJson(fields)); }

    /// Every field, and none at its default, in the order of the answer.
    const Json fUnusual = ParseJson(R"({
        "mode": "grep", "find": "é+", "change": "$0", "scope": "toEnd", "caseSensitive": true, "wholeWord": true,
        "kanaSensitive": false, "widthSensitive": false, "diacriticSensitive": false, "kashidaSensitive": true,
        "backwards": true, "footnotes": false, "masterPages": true, "hiddenLayers": true, "lockedLayers": true,
        "lockedStories": true, "findType": 2, "changeType": 5, "objectType": 3, "findGlyph": 10, "changeGlyph": 11,
        "findFontGroup": true, "changeFontGroup": true, "findRegistry": "a", "findOrdering": "b",
        "changeRegistry": "c", "changeOrdering": "d",
        "findFormat": {"paragraphStyle": "[Normal]", "attributes": {"size": 9, "fillColor": "Paper"}},
        "changeFormat": {"attributes": {"size": 12}, "case": "lowercase", "xmlTag": "b", "conditionMode": "add"}})");
};

TEST_F(OptionsRequestTest, EachFieldSetsItsOwnOptionAlone) {
    // Starts in the mode that fUnusual uses, so that setting its mode does not swap other options
    // under the test.
    Json expected = Set(R"({"mode": "grep"})");
    // Fails when the answer has a field that fUnusual does not list, which would otherwise go
    // untested.
    ASSERT_EQ(expected.size(), fUnusual.size());
    for (const auto& [key, value] : fUnusual.items()) {
        expected[key] = value;
        // The whole answer is compared after each field, so a field that also moved another option
        // would fail here.
        EXPECT_EQ(Set(Json{{key, value}}), expected) << key;
    }
    EXPECT_EQ(standin::UndoHistory::CountUndoSteps(), 0);
}

// "plain" is set in text mode and read back in glyph mode, but grep has its own find string. Whole
// word and the change format show that not everything carries over: glyph answers false for the
// first, and transliterate gives an empty format.
TEST_F(OptionsRequestTest, ModesShareTheirStringsButForGrep) {
    Set(R"({"mode": "text", "find": "plain", "wholeWord": true, "changeFormat": {"xmlTag": "b"}})");
    const Json glyph = Set(R"({"mode": "glyph"})");
    EXPECT_EQ(glyph["find"], "plain");
    EXPECT_EQ(glyph["wholeWord"], false);
    EXPECT_EQ(glyph["changeFormat"]["xmlTag"], "b");
    EXPECT_EQ(Set(R"({"mode": "transliterate"})")["changeFormat"], Json::object());
    EXPECT_EQ(Set(R"({"mode": "grep"})")["find"], "");
}

TEST_F(OptionsRequestTest, AFormatReplacesTheOneBefore) {
    Set(fUnusual);
    // The rows run in order and a mode stays set, so the last row relies on the color mode of the
    // one before. A format must come back exactly as sent: after size 10, the earlier paragraph
    // style and fill color must be gone.
    for (const char* text : {
             R"({"findFormat": {"attributes": {"size": 10}}, "changeFormat": {}})",
             R"({"mode": "object", "findFormat": {"objectStyle": "[No object style]"}})",
             R"({"findFormat": {}})",
             R"({"mode": "color", "findFormat": {"color": "Black", "tint": 40}})",
             R"({"findFormat": {"color": "Paper", "tintFrom": 10, "tintTo": 20}, "changeFormat": {"color": "None"}})",
         }) {
        const Json fields = ParseJson(text);
        const Json answer = Set(fields);
        for (const auto& [key, value] : fields.items()) EXPECT_EQ(answer[key], value);
    }
}

TEST_F(OptionsRequestTest, ABadOrFailingRequestChangesNothing) {
    const Json before = Set("{}");
    for (const char* text : {
             R"({"mode": "fuzzy"})",
             R"({"wholeword": true})",
             R"({"backwards": 1})",
             R"({"objectType": 4})",
             R"({"findFormat": {"characterStyle": "Missing"}})",
             R"({"findFormat": {"case": "lowercase"}})",
             R"({"changeFormat": {"case": "sideways"}})",
             R"({"mode": "color", "findFormat": {"tintFrom": 10}})",
             R"({"changeFormat": {"attributes": {"tintFrom": 10}}})",
             R"({"mode": "glyph", "findFormat": {"attributes": {"color": "Black"}}})",
             R"({"mode": "color", "changeFormat": {"tint": 101}})",
         }) {
        Json request = ParseJson(text);
        // Each bad request also carries a valid find string, so one applied in part would show in
        // the comparison at the end.
        request.update({{"do", "options"}, {"find", "x"}});
        EXPECT_NE(ErrorOf(request), "") << text;
    }
    // Here the request itself is good and the failure is injected while it is carried out, so
    // options already set must be put back.
    Inject().failCommandCountdown = static_cast<int32_t>(fUnusual.size());
    EXPECT_THROW(Set(fUnusual), InputError);
    EXPECT_EQ(Set("{}"), before);
}

TEST_F(OptionsRequestTest, AnAbortRestoresEveryOption) {
    const Json defaults = Set(R"({"mode": "grep"})");
    // Runs both ways, so that each option is restored once to its default and once to an unusual
    // value.
    for (const auto& [kept, aborted] : {std::pair(defaults, fUnusual), std::pair(fUnusual, defaults)}) {
        Set(kept);
        // The sequence begins after `kept` is set, so the abort undoes just what follows.
        CommandSequence sequence = CmdUtils::BeginAbortableCmdSeq();
        EXPECT_EQ(Set(aborted), aborted);
        sequence.Abort();
        EXPECT_EQ(Set("{}"), kept);
    }
}

}  // namespace
