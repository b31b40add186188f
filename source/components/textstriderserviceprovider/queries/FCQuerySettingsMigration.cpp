#include <algorithm>
#include <cctype>

#include "SavedQueries.h"
#include "TextStriderImplementationIDs.h"
#include "host/file/SettingsMigration.h"
#include "plugins/FactoryRecord.h"

namespace {

bool IsQueryExtension(std::string_view extension) {
    return std::ranges::equal(extension, kQueryFileExtension,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// Carries the saved queries of every mode over to the settings of a new version: the query folder, with its mode
/// folders, and nothing in it but query files.
class FCQuerySettingsMigration final : public CSettingsMigration {
public:
    using CSettingsMigration::CSettingsMigration;

    void SetFolders(QXFile& from, QXFile& to) const override {
        FileUtils::AppendPath(from, kQueryFolderName);
        FileUtils::AppendPath(to, kQueryFolderName);
    }

    bool IncludesSubfolders() const override { return true; }
    bool CreatesMissingFolders() const override { return true; }

    bool IsFileValid(const QXFile& file) const override {
        return IsQueryExtension(FileUtils::GetExtension(file)) && CSettingsMigration::IsFileValid(file);
    }
};

const Factory<FCQuerySettingsMigration> kFactory(kFCQuerySettingsMigrationImpl);

}  // namespace
