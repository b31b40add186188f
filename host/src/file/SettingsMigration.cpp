/*
 * Copies settings from one folder to another without replacing what is already there. Copy passes
 * both folders through SetFolders and hands them to a Migration, which asks the CSettingsMigration
 * whether to create missing folders, enter subfolders and take a given file. A file or subfolder
 * that fails is noted in fFailed and the rest is still copied, so kFailure can leave part of the
 * settings in place.
 */
#include "host/file/SettingsMigration.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class Migration {
public:
    explicit Migration(const CSettingsMigration& kind) : fKind(kind) {}

    ErrorCode Run(const fs::path& from, const fs::path& to) {
        std::error_code error;
        // Without a source folder there is nothing to copy, which is a success, and the target is
        // not created.
        if (!fs::is_directory(from, error)) return kSuccess;
        if (fKind.CreatesMissingFolders()) fs::create_directories(to, error);
        if (!fs::is_directory(to, error)) return kFailure;
        CopyFolder(from, to);
        return fFailed ? kFailure : kSuccess;
    }

private:
    /// Symbolic links are not followed: they could lead out of the settings.
    void CopyFolder(const fs::path& from, const fs::path& to) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
            const fs::file_status status = entry.symlink_status(error);
            const fs::path target = to / entry.path().filename();
            if (fs::is_directory(status) && fKind.IncludesSubfolders()) {
                CopySubfolder(entry.path(), target);
            } else if (fs::is_regular_file(status) && fKind.IsFileValid({entry.path().string()})) {
                CopyFile(entry.path(), target);
            }
        }
        if (error) fFailed = true;
    }

    void CopySubfolder(const fs::path& from, const fs::path& to) {
        std::error_code error;
        fs::create_directory(to, error);
        // create_directory returns false for a folder that already exists, so this test decides
        // instead.
        if (fs::is_directory(to, error)) {
            CopyFolder(from, to);
        } else {
            fFailed = true;
        }
    }

    void CopyFile(const fs::path& from, const fs::path& to) {
        std::error_code error;
        // Looks at a link itself, so even one whose file is gone counts as present and is left
        // alone.
        if (fs::exists(fs::symlink_status(to, error))) return;
        if (!fs::copy_file(from, to, fs::copy_options::skip_existing, error)) fFailed = true;
    }

    const CSettingsMigration& fKind;
    bool fFailed = false;
};

}  // namespace

ErrorCode CSettingsMigration::Copy(QXFile from, QXFile to) {
    SetFolders(from, to);
    if (from.path.empty() || to.path.empty()) return kFailure;
    return Migration(*this).Run(from.path, to.path);
}

bool CSettingsMigration::IsFileValid(const QXFile& file) const {
    return WFileUtility(file).CanOpen(WFileUtility::Access::kRead);
}
