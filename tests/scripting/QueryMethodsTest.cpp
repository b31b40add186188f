/*
 * Saves, loads and deletes find-change queries by name through the script methods "FCSq", "FCLq"
 * and "FCDq", and compares the answer codes with what lies on disk. A call carries a name and a
 * search mode, and the mode decides which folder the XML file belongs to. The settings folder is a
 * temporary one that the fixture hands to the restarted host. To see whether a load took effect,
 * the tests read the GREP find string back from the options.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "FindChangeErrors.h"
#include "host/script/ScriptErrors.h"
#include "scripting/ScriptTest.h"
#include "support/Paths.h"

namespace {

// Creates the parent folders first, because an ofstream does not and would fail without a word. A
// file already at the path is overwritten.
void SetFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

/// Queries in a settings folder of the test's own.
class QueryMethods : public ScriptTest {
protected:
    // As a member, fSettings is ready before this body runs, and the restart makes the host take
    // it as its settings folder.
    QueryMethods() {
        standin::Environment environment;
        environment.settingsFolder = fSettings.Path();
        Restart(std::move(environment));
    }

    Json Query(const char* method, const ZQString& name, const char* mode = "Fgrs") {
        return Method(method, nullptr, {{"fcqn", name}, {"Fsmd", {{"enum", mode}}}});
    }
    int32_t Code(const char* method, const ZQString& name, const char* mode = "Fgrs") {
        return Query(method, name, mode)["code"];
    }
    std::string UserFile(const ZQString& name, const char* folder = "GREP") const {
        return fSettings.Path("Find-Change Queries/" + ZQString(folder) + "/" + name + ".xml");
    }
    ZQString GrepFind() { return Do({{"do", "options"}, {"mode", "grep"}})["options"]["find"]; }

    const TemporaryFolder fSettings;
};

// Besides path separators and reserved characters, names of nothing but spaces are refused, wide
// Unicode spaces included. The name with a null character needs its explicit length of 3, since a
// plain literal would end after "a".
TEST_F(QueryMethods, NamesThatWouldNameAnotherFileAreRefused) {
    const ZQString refused[] = {"",
                                "-",
                                "a/b",
                                "..\\a",
                                "a?b",
                                "a:b",
                                "a|b",
                                "\u3000\u3000",
                                "  ",
                                "\u2003",
                                ZQString("a\0b", 3),
                                ZQString(256, 'n')};
    for (const ZQString& name : refused) {
        EXPECT_EQ(Code("FCSq", name), kFindChangeInvalidQueryNameError) << name;
    }
    // Outer spaces and leading dots are kept in the file name. With ".xml" added, 250 letters make
    // 254, just within the 255 that common file systems allow.
    for (const ZQString& name : {ZQString(" a.b "), ZQString("..a"), ZQString(250, 'n')}) {
        EXPECT_EQ(Code("FCSq", name), kSuccess) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(UserFile(name))) << name;
    }
    // Three entries for three accepted names: no refused name left a file in this folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fSettings.Path("Find-Change Queries/GREP")), {}), 3);
}

TEST_F(QueryMethods, AQueryIsSavedLoadedAndDeletedByNameAndMode) {
    SetOptions({{"mode", "grep"}, {"find", "x+"}});
    EXPECT_EQ(Code("FCSq", "mine"), kSuccess);
    // A different string goes in first, so that "x+" can come back only from the saved file.
    SetOptions({{"find", "y"}});
    EXPECT_EQ(Code("FCLq", "mine", "Ftxs"), kFindChangeQueryNotFoundError) << "a query belongs to its mode";
    EXPECT_EQ(Code("FCLq", "mine"), kSuccess);
    EXPECT_EQ(GrepFind(), "x+");

    EXPECT_EQ(Code("FCDq", "mine"), kSuccess);
    EXPECT_FALSE(std::filesystem::exists(UserFile("mine")));
    EXPECT_EQ(Code("FCDq", "mine"), kSuccess) << "deleting what is gone";
    EXPECT_EQ(Code("FCLq", "mine"), kFindChangeQueryNotFoundError);
}

TEST_F(QueryMethods, AFailedSaveOrDeletionKeepsTheQueryThatWasThere) {
    SetOptions({{"mode", "grep"}, {"find", "x+"}});
    EXPECT_EQ(Code("FCSq", "mine"), kSuccess);
    const std::string saved = ReadFile(UserFile("mine"));
    SetOptions({{"find", "y"}});
    Inject().failWrites = true;
    EXPECT_EQ(Code("FCSq", "mine"), kFindChangeQueryWriteError);
    EXPECT_EQ(Code("FCDq", "mine"), kFindChangeQueryWriteError);
    EXPECT_EQ(ReadFile(UserFile("mine")), saved);
    // The injected failure is lifted so that the next error comes from the file system itself: 255
    // letters and ".xml" make 259.
    Inject().failWrites = false;

    const ZQString tooLong(255, 'n');
    EXPECT_EQ(Code("FCSq", tooLong), kFindChangeQueryWriteError) << "a valid name that the file system refuses";
    // A single entry means that the failed saves left no partial or temporary file beside the
    // query.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fSettings.Path("Find-Change Queries/GREP")), {}), 1);
}

TEST_F(QueryMethods, LoadingPrefersTheUsersQueryAndFailsWhenNothingIsApplied) {
    const auto write = [](const std::string& path, const std::string& find) {
        SetFile(path, R"(<?xml version="1.0"?><Query><Header><Version major="5" minor="1"/>)"
                      R"(<QueryType value="Grep" qid="1"/></Header><Description>)"
                      R"(<FindExpression value=")" +
                          find + R"("/></Description></Query>)");
    };
    // The preset lies in a subfolder of the mode's folder and is still found by its bare name,
    // until a user's file of the same name takes precedence.
    write(fSettings.Path("Presets/Find-Change Queries/GREP/Japanese/shared.xml"), "preset");
    EXPECT_EQ(Code("FCLq", "shared"), kSuccess);
    EXPECT_EQ(GrepFind(), "preset");
    write(UserFile("shared"), "user");
    EXPECT_EQ(Code("FCLq", "shared"), kSuccess);
    EXPECT_EQ(GrepFind(), "user");

    // An unclosed root element is not well-formed XML, so the load fails and the options keep the
    // string of the load before.
    SetFile(UserFile("broken"), "<Query>");
    EXPECT_EQ(Code("FCLq", "broken"), kFailure);
    EXPECT_EQ(GrepFind(), "user");
}

// A missing mode, a string in place of an enumeration and an unknown enumeration value give three
// different errors. That no query folder exists afterwards shows that the mode is checked before
// anything is created on disk.
TEST_F(QueryMethods, TheModeMustBeOneOfTheSix) {
    EXPECT_EQ(Method("FCSq", nullptr, {{"fcqn", "q"}})["code"], kScriptMissingParameterError);
    EXPECT_EQ(Method("FCSq", nullptr, {{"fcqn", "q"}, {"Fsmd", "Fgrs"}})["code"], kScriptDataTypeError);
    EXPECT_EQ(Code("FCSq", "q", "Fxxx"), kFindChangeInvalidSearchModeError);
    ExpectAssertion("Unknown Seacrh Mode Enumeration used in script.");
    EXPECT_FALSE(std::filesystem::exists(fSettings.Path("Find-Change Queries")));
}

}  // namespace
