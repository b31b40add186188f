#pragma once

#include "support/Paths.h"
#include "support/SearchTest.h"

/// Saves and loads queries through the requests, in a folder of the test's own.
class QueryTest : public SearchTest {
protected:
    /// The options of every mode, the current mode last, so that a comparison covers all that a load may touch.
    Json AllOptions() {
        const Json current = Do(R"({"do": "options"})")["options"];
        Json all = Json::object();
        for (const char* mode : {"text", "grep", "glyph", "object", "transliterate", "color"}) {
            all[mode] = Do({{"do", "options"}, {"mode", mode}})["options"];
        }
        Do({{"do", "options"}, {"mode", current["mode"]}});
        return all;
    }

    Json Save(const std::string& name) { return Do({{"do", "saveQuery"}, {"file", fFolder.Path(name)}}); }
    Json Load(const std::string& name, bool askUser = false) {
        return Do({{"do", "loadQuery"}, {"file", fFolder.Path(name)}, {"askUser", askUser}});
    }
    std::string Write(const std::string& name, const std::string& text) const { return fFolder.Write(name, text); }

    /// Whether xmllint takes the file for well-formed XML.
    static bool IsWellFormed(const std::string& path) { return RunShell("xmllint --noout '" + path + "'").status == 0; }

    const TemporaryFolder fFolder;
};

/// A query file of `mode` with `description` as the content of its "Description".
inline std::string QueryFile(int mode, const std::string& description) {
    return R"(<?xml version="1.0"?><Query><Header><Version major="5" minor="1"/><QueryType value="" qid=")" +
           std::to_string(mode) + R"("/></Header><Description>)" + description + "</Description></Query>";
}
