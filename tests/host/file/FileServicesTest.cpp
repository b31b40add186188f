/*
 * Runs the file helpers, the file stream and the settings migration against real temporary
 * folders. The fixture restarts the engine with a settings folder of its own, so the data and
 * preset folders resolve beneath it. The migration test hosts a small class under a test ClassID,
 * copies files with it, then switches off its subfolders and copies again into another folder.
 */
#include <filesystem>

#include "core/BossTable.h"
#include "host/file/SettingsMigration.h"
#include "host/file/StreamUtil.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace {

class FileServicesTest : public EngineTest {
protected:
    // The folder is declared further down, but members are built before this body runs, so its
    // path is ready for the restart.
    FileServicesTest() { Restart({.settingsFolder = fSettings.Path()}); }

    TemporaryFolder fSettings;
};

TEST_F(FileServicesTest, FoldersLieWithinTheSettingsFolder) {
    EXPECT_EQ(FileUtils::GetAppRoamingDataFolder("Find-Change Queries").path, fSettings.Path("Find-Change Queries"));
    EXPECT_EQ(FileUtils::GetPresetsFolder("Find-Change Queries").path, fSettings.Path("Presets/Find-Change Queries"));

    QXFile folder{"base"};
    FileUtils::AppendLocalizedFolder(folder, {.kind = LocaleKind::kMiddleEastern});
    FileUtils::AppendPath(folder, "Text");
    EXPECT_EQ(folder.path, "base/MiddleEastern/Text");

    // No name from outside may lead out of a folder.
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of a literal, so the last name arrives with its NUL and
    // three characters. As a C string it would arrive as the plain name "a".
    for (const std::string_view name : {""sv, "."sv, ".."sv, "../x"sv, "a/b"sv, "a\0b"sv}) {
        QXFile file{"base/"};
        FileUtils::AppendPath(file, name);
        // A refused name empties the whole path. If "base/" were left, the caller would go on to
        // work in the parent folder.
        EXPECT_EQ(file.path, "") << name;
        FileUtils::AppendPath(file, "name");
        EXPECT_EQ(file.path, "") << "a folder that names nothing stays so";
    }
    EXPECT_EQ(FileUtils::GetAppRoamingDataFolder("..").path, "");

    Restart();
    EXPECT_EQ(FileUtils::GetAppRoamingDataFolder("Find-Change Queries").path, "") << "no settings folder";
}

TEST_F(FileServicesTest, ExtensionsAreTheTextAfterTheLastDot) {
    // The dot in "a.d/query" belongs to a folder, ".hidden" begins with its one dot, and nothing
    // follows the dot of "end.", so all three have no extension. The case of an extension is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"a/query.xml", "xml"}, {"a/query.tar.XML", "XML"}, {"a.d/query", ""}, {"a/.hidden", ""}, {"a/end.", ""},
    };
    for (const auto& [path, extension] : cases) EXPECT_EQ(FileUtils::GetExtension({path}), extension) << path;
}

TEST_F(FileServicesTest, FilesAreWrittenWholeAndDeleted) {
    const QXFile folder = FileUtils::GetAppRoamingDataFolder("Queries");
    const WFileUtility file(QXFile{folder.path + "/a.xml"});
    EXPECT_FALSE(file.CanOpen(WFileUtility::Access::kWrite)) << "its folder is missing";
    EXPECT_TRUE(FileUtils::CreateFolderIfNeeded(folder));
    // The second call finds the folder in place and must succeed as well, so callers need not look
    // for it first.
    EXPECT_TRUE(FileUtils::CreateFolderIfNeeded(folder));
    // A folder does not count as a file: it is not reported as existing and can be neither opened
    // nor deleted this way.
    EXPECT_FALSE(WFileUtility(folder).FileExists());
    EXPECT_FALSE(WFileUtility(folder).CanOpen(WFileUtility::Access::kRead));
    EXPECT_FALSE(WFileUtility(folder).DeleteFileW());

    EXPECT_TRUE(file.CanOpen(WFileUtility::Access::kWrite));
    EXPECT_FALSE(file.CanOpen(WFileUtility::Access::kRead));
    EXPECT_FALSE(file.Read());
    ASSERT_EQ(file.Write("one"), kSuccess);
    EXPECT_EQ(file.Read(), "one");
    // With the failure injected, the write must leave the earlier contents "one" untouched, and
    // the folder must still hold a single entry.
    Inject().failWrites = true;
    EXPECT_EQ(file.Write("two"), kFailure);
    Inject().failWrites = false;
    EXPECT_EQ(file.Read(), "one");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1) << "no temporary file is left";

    EXPECT_TRUE(file.DeleteFileW());
    EXPECT_FALSE(file.DeleteFileW());
    // The explicit length of 3 keeps the NUL in the name.
    EXPECT_FALSE(WFileUtility(QXFile{std::string("a\0b", 3)}).CanOpen(WFileUtility::Access::kWrite));
    EXPECT_EQ(WFileUtility(QXFile{}).Write("x"), kFailure);
}

TEST_F(FileServicesTest, AStreamGivesTheBytesOfAFile) {
    // The loop below reads blocks of at most 4096 bytes, and 24 of them make 98304, so this size
    // takes at least 25 reads, the last ones not filling the block.
    const std::string bytes(100000, 'q');
    const auto stream = StreamUtil::CreateFileStreamRead({fSettings.Write("q.xml", bytes)});
    ASSERT_TRUE(stream);
    std::string read;
    char block[4096];
    while (const size_t count = stream->Read(block)) read.append(block, count);
    // The loop stops at a count of zero, so the stream is asked afterwards whether that was the
    // true end.
    EXPECT_FALSE(stream->HasFailed());
    EXPECT_EQ(read, bytes);
}

/// Carries the XML files of "Old" over to "New".
class XMLMigration final : public CSettingsMigration {
public:
    using CSettingsMigration::CSettingsMigration;

    void SetFolders(QXFile& from, QXFile& to) const override {
        FileUtils::AppendPath(from, "Old");
        FileUtils::AppendPath(to, "New");
    }
    bool IncludesSubfolders() const override { return subfolders; }
    bool CreatesMissingFolders() const override { return true; }
    // Narrows the check of the base class instead of replacing it. The comparison heeds case, so a
    // file ending in "XML" would be left out.
    bool IsFileValid(const QXFile& file) const override {
        return FileUtils::GetExtension(file) == "xml" && CSettingsMigration::IsFileValid(file);
    }

    bool subfolders = true;
};

constexpr ClassID kXMLMigrationBoss{0x7F0101};
const standin::BossTable kBosses{{kXMLMigrationBoss, {standin::Host<XMLMigration>(ISettingsMigration::kIID)}}};

TEST_F(FileServicesTest, AMigrationCopiesValidFilesAndKeepsWhatIsThere) {
    const TemporaryFolder earlier;
    earlier.Write("Old/a.xml", "a");
    earlier.Write("Old/notes.txt", "n");
    earlier.Write("Old/Text/b.xml", "b");
    earlier.Write("Old/kept.xml", "old");
    fSettings.Write("New/kept.xml", "new");
    // The link leads to the target's own settings folder. If the copy followed it, it would read
    // the folder it is writing to.
    std::filesystem::create_directory_symlink(fSettings.Path(), earlier.Path("Old/Link"));

    const auto migration = CreateObject<ISettingsMigration>(kXMLMigrationBoss);
    ASSERT_EQ(migration->Copy({earlier.Path()}, {fSettings.Path()}), kSuccess);
    EXPECT_EQ(ReadFile(fSettings.Path("New/a.xml")), "a");
    EXPECT_EQ(ReadFile(fSettings.Path("New/Text/b.xml")), "b");
    EXPECT_EQ(ReadFile(fSettings.Path("New/kept.xml")), "new");
    EXPECT_FALSE(std::filesystem::exists(fSettings.Path("New/notes.txt")));
    EXPECT_FALSE(std::filesystem::exists(fSettings.Path("New/Link")));

    const TemporaryFolder other;
    // Asks for the migration interface by its ID but as the hosted class, which gives access to
    // the flag that the interface does not have.
    InterfacePtr<XMLMigration>(migration, ISettingsMigration::kIID)->subfolders = false;
    ASSERT_EQ(migration->Copy({earlier.Path()}, {other.Path()}), kSuccess);
    EXPECT_TRUE(std::filesystem::exists(other.Path("New/a.xml")));
    EXPECT_FALSE(std::filesystem::exists(other.Path("New/Text")));

    EXPECT_EQ(migration->Copy({other.Path("nowhere")}, {other.Path()}), kSuccess) << "nothing to carry over";
}

}  // namespace
