/*
 * Checks the parts that a script request is made of, then the way requests are refused. IDs,
 * versions and typed values are tested without the engine, partly at compile time. The fixture
 * builds requests from a kind and an ID and supplies the application object, and these go through
 * the dispatcher or straight to a provider. Outcomes are error codes, and the last test also reads
 * the global error that a refusal leaves behind.
 */
#include <gmock/gmock.h>

using namespace std::string_literals;

#include "ScriptProviderBosses.h"
#include "host/core/ErrorUtils.h"
#include "host/core/Session.h"
#include "host/script/CScriptProvider.h"
#include "host/script/IScriptEngine.h"
#include "host/script/IScriptUtils.h"
#include "host/script/ScriptDispatch.h"
#include "scripting/FindChangeScriptingUtils.h"
#include "support/EngineTest.h"

namespace {

class ScriptRuntime : public EngineTest {
protected:
    // Sets the kind and the ID and nothing else, so a test that needs a target or data has to add
    // them itself.
    static InterfacePtr<IScriptRequestData> NewRequest(ScriptRequestKind kind, ScriptID id) {
        auto request = QuerySessionInterface<IScriptEngine>()->CreateScriptRequest();
        request->SetRequestKind(kind);
        request->SetRequestID(id);
        return request;
    }
    static InterfacePtr<IScript> Application() {
        return UtilsBoss::QueryUtils<IScriptUtils>()->QueryApplicationObject();
    }
};

TEST(ScriptID, IsFourCharactersInOneNumberFirstCharacterHighest) {
    // R is 0x52, r is 0x72 and v is 0x76, with the first character in the highest byte. Comparing
    // the numbers therefore sorts IDs from their first character on.
    static_assert(ScriptID("Rrvr").Get() == 0x52727672);
    static_assert(ScriptID("FndT").Get() == 0x466E6454);
    static_assert(ScriptID("Abcd") < ScriptID("Bacd"));
    EXPECT_EQ(ScriptID::FromString("Fgrs"), ScriptID("Fgrs"));
    // Six characters do not fit into an ID, and the result is empty rather than cut to the first
    // four.
    EXPECT_FALSE(ScriptID::FromString("long"s + "er"));
    // The trailing space is one of the four characters and must not be trimmed.
    EXPECT_EQ(ScriptID("for ").ToString(), "for ");
}

TEST(ScriptVersions, OrderAsTheirNumbersAndTheNewestIsTheDefault) {
    static_assert(kTavo3ScriptVersion < kTavo4ScriptVersion && kTavo4ScriptVersion < kTavo5ScriptVersion);
    // The first number decides and the second breaks ties, so {4, 1} falls between versions 4 and
    // 5.
    static_assert(FormatID{4, 1} > kTavo4ScriptVersion && FormatID{4, 1} < kTavo5ScriptVersion);
    static_assert(kDefaultScriptVersion == kTavo5ScriptVersion);
}

TEST(ScriptData, ConvertsAWholeNumberToARealAndNothingElse) {
    ZQReal real = 0;
    EXPECT_EQ(ScriptData(int32_t(40)).GetReal(&real), kSuccess);
    EXPECT_EQ(real, 40.0);
    int32_t whole = 7;
    bool on = false;
    ZQString text;
    ScriptID enumerator;
    // The way back from real to whole is refused even for 40.0, which has no fraction to lose.
    EXPECT_EQ(ScriptData(40.0).GetInt32(&whole), kScriptDataTypeError);
    EXPECT_EQ(whole, 7) << "a failed conversion leaves its argument alone";
    EXPECT_EQ(ScriptData(true).GetInt32(&whole), kScriptDataTypeError);
    EXPECT_EQ(ScriptData(int32_t(1)).GetBoolean(&on), kScriptDataTypeError);
    EXPECT_EQ(ScriptData("Fgrs").GetEnumeration(&enumerator), kScriptDataTypeError);
    EXPECT_EQ(ScriptData::Enumeration("Fgrs").GetString(&text), kScriptDataTypeError);
    EXPECT_EQ(ScriptData::Nothing().GetType(), ScriptDataType::kNothing);
    // The type tells what was put in, not whether it points anywhere: a null object is still an
    // object here, though the reset test below accepts it as nothing.
    EXPECT_EQ(ScriptData(InterfacePtr<IScript>()).GetType(), ScriptDataType::kObject);
}

TEST_F(ScriptRuntime, WhatNoProviderServesIsNotFound) {
    const auto dispatcher = QuerySessionInterface<IScriptEngine>()->QueryDispatcher();
    EXPECT_EQ(dispatcher->DispatchRequest(NewRequest(ScriptRequestKind::kMethod, "Zzzz"), Application()),
              kScriptElementNotFoundError);
    EXPECT_EQ(dispatcher->DispatchRequest(NewRequest(ScriptRequestKind::kGetProperty, "Zzzz"), Application()),
              kScriptElementNotFoundError);
}

TEST_F(ScriptRuntime, AProviderHandsAnUnknownMethodToItsBaseBeforeReadingParameters) {
    for (const ClassID boss :
         {kFCLoadSaveQueryScriptProviderBoss, kFindChangeTextScriptProviderBoss, kFindChangeObjectScriptProviderBoss,
          kFindChangeColorScriptProviderBoss, kFindChangeScriptProviderBoss}) {
        // Calls the provider without the dispatcher. The request has no parameters, so a provider
        // that read them before checking the method could report their absence instead of the
        // expected error.
        const auto provider = CreateObject<IScriptProvider>(boss);
        EXPECT_EQ(provider->HandleMethod("Zzzz", NewRequest(ScriptRequestKind::kMethod, "Zzzz"), Application()),
                  kScriptElementNotFoundError)
            << boss.Get();
    }
}

TEST_F(ScriptRuntime, OnlyNothingResetsAWholeObjectAndARefusalNamesWhatWasGiven) {
    const ScriptID property("pZzz");
    // Gives the made-up property a name, which the error message at the end of the test quotes.
    const ScriptDispatchTable rows{
        {ScriptElementKind::kProperty, property, kOnApplication, kFindChangeTextScriptProviderBoss, "someOptions"}};
    const auto request = NewRequest(ScriptRequestKind::kSetProperty, property);
    request->SetTargetInfo(ScriptDispatch::DescribeObject(ScriptTypes::kApplication));
    // No data has been set yet, and that is a different error from data of the wrong kind.
    EXPECT_EQ(FindChangeScripting::ValidateResetToNothing(request, property), kScriptMissingParameterError);

    // Nothing can be written in three ways: as the empty value, as an enumerator or as a null
    // object. All of them must be accepted.
    for (const ScriptData& nothing :
         {ScriptData::Nothing(), ScriptData::Enumeration(kNothingEnumerator), ScriptData(InterfacePtr<IScript>())}) {
        request->SetRequestData(property, nothing);
        EXPECT_EQ(FindChangeScripting::ValidateResetToNothing(request, property), kSuccess);
    }
    // The ID is passed as a plain whole number, yet the message has to show it as its four
    // characters.
    request->SetRequestData(property, ScriptData(int32_t(ScriptID("Ftxs").Get())));
    EXPECT_EQ(FindChangeScripting::ValidateResetToNothing(request, property), kInvalidPropertyParameterError);
    EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorCode(), kInvalidPropertyParameterError);
    EXPECT_EQ(ErrorUtils::ZQGetGlobalErrorMessage(),
              "Invalid value for set property 'someOptions'. Expected NothingEnum, but received Ftxs.");
    // The error is global and would outlast this test, so it is cleared here.
    ErrorUtils::ZQSetGlobalErrorCode(kSuccess);
}

}  // namespace
