/*
 * Copies an old settings folder that holds query files and decoys to a new place, and compares
 * everything that arrived, folders included, with one exact list.
 */
#include <filesystem>

#include "TextStriderIDs.h"
#include "host/file/SettingsMigration.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace {

class QueryMigrationTest : public EngineTest {
protected:
    const InterfacePtr<ISettingsMigration> fMigration = CreateObject<ISettingsMigration>(kFCQuerySettingsMigrationBoss);
    const TemporaryFolder fFolder;
};

TEST_F(QueryMigrationTest, TakesTheQueryFolderAndOnlyQueryFiles) {
    namespace fs = std::filesystem;
    const std::string old = fFolder.Path("old/Find-Change Queries/");
    fs::create_directories(old + "Text");
    fFolder.Write("old/Find-Change Queries/Text/Tidy.xml", "<Query/>");
    fFolder.Write("old/Find-Change Queries/Text/SHOUT.XML", "<Query/>");
    fFolder.Write("old/Find-Change Queries/Text/notes.txt", "");
    // This name is the extension without a dot, so a check of the last three letters alone would
    // take it by mistake.
    fFolder.Write("old/Find-Change Queries/Text/xml", "");
    fFolder.Write("old/Other.xml", "");

    ASSERT_EQ(fMigration->Copy({fFolder.Path("old")}, {fFolder.Path("new")}), kSuccess);
    std::vector<std::string> copied;
    for (const auto& entry : fs::recursive_directory_iterator(fFolder.Path("new"))) {
        copied.push_back(fs::relative(entry.path(), fFolder.Path("new")).string());
    }
    // Directory iteration has no fixed order, so the paths are sorted before the comparison;
    // SHOUT.XML comes before Tidy.xml because S sorts before T.
    std::ranges::sort(copied);
    EXPECT_EQ(copied,
              (std::vector<std::string>{"Find-Change Queries", "Find-Change Queries/Text",
                                        "Find-Change Queries/Text/SHOUT.XML", "Find-Change Queries/Text/Tidy.xml"}));
}

}  // namespace
