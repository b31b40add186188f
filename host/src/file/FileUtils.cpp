/*
 * Builds paths below the settings folder, and tests, reads, writes and deletes single files. A
 * path that cannot be built becomes empty, and an empty path names nothing to the calls that
 * follow, so one bad step carries through without a check after each. Errors of the file system
 * come back as false, no value or kFailure.
 */
#include "host/file/FileUtils.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/Environment.h"
#include "file/WholeFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPresetsFolderName = "Presets";
constexpr char kSeparator = '/';

// Accepts one path component only, so that a name given to AppendPath cannot lead above the folder
// or several levels down.
bool IsSingleName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find(kSeparator) == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool NamesNothing(const QXFile& file) {
    return file.path.empty() || file.path.find('\0') != ZQString::npos;
}

/// Without following a symbolic link at the end.
fs::file_status StatusOf(const QXFile& file) {
    std::error_code error;
    return NamesNothing(file) ? fs::file_status() : fs::symlink_status(file.path, error);
}

// The parent of a bare name such as "a.txt" is empty, which stands for the current folder.
fs::path FolderOf(const QXFile& file) {
    const fs::path parent = fs::path(file.path).parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

QXFile GetSettingsFolder() {
    return {standin::TheEnvironment().settingsFolder};
}

}  // namespace

QXFile FileUtils::GetAppRoamingDataFolder(std::string_view subfolder) {
    QXFile folder = GetSettingsFolder();
    AppendPath(folder, subfolder);
    return folder;
}

QXFile FileUtils::GetPresetsFolder(std::string_view subfolder) {
    QXFile folder = GetAppRoamingDataFolder(kPresetsFolderName);
    AppendPath(folder, subfolder);
    return folder;
}

// Clears the path on a bad name instead of leaving the folder, which a caller could mistake for
// the result. An empty name is bad too, so an empty subfolder gives an empty path.
void FileUtils::AppendPath(QXFile& folder, std::string_view name) {
    if (NamesNothing(folder) || !IsSingleName(name)) {
        folder.path.clear();
        return;
    }
    if (folder.path.back() != kSeparator) folder.path += kSeparator;
    folder.path += name;
}

void FileUtils::AppendLocalizedFolder(QXFile& folder, const LocaleSetting& locale) {
    // clang-format off
    switch (locale.kind) {
        case LocaleKind::kRoman:         return AppendPath(folder, "Roman");
        case LocaleKind::kJapanese:      return AppendPath(folder, "Japanese");
        case LocaleKind::kMiddleEastern: return AppendPath(folder, "MiddleEastern");
    }
    // clang-format on
    folder.path.clear();
}

// Takes what follows the last dot: "a.tar.gz" gives "gz", while "name." and ".profile" give
// nothing, the latter because a leading dot belongs to the name.
ZQString FileUtils::GetExtension(const QXFile& file) {
    const ZQString name = fs::path(file.path).filename().string();
    const size_t dot = name.rfind('.');
    return dot == ZQString::npos || dot == 0 ? ZQString() : name.substr(dot + 1);
}

bool FileUtils::CreateFolderIfNeeded(const QXFile& folder) {
    if (NamesNothing(folder)) return false;
    std::error_code error;
    fs::create_directories(folder.path, error);
    // create_directories also returns false when the folder was there before, so its result says
    // too little and the folder itself is tested.
    return fs::is_directory(folder.path, error);
}

// Follows links, unlike StatusOf: a link to a regular file counts, a folder or a device does not.
bool WFileUtility::FileExists() const {
    std::error_code error;
    return !NamesNothing(fFile) && fs::is_regular_file(fFile.path, error);
}

bool WFileUtility::CanOpen(Access access) const {
    if (NamesNothing(fFile)) return false;
    std::error_code error;
    if (fs::is_directory(fFile.path, error)) return false;
    if (access == Access::kRead) return FileExists() && ::access(fFile.path.c_str(), R_OK) == 0;
    if (fs::exists(StatusOf(fFile))) return ::access(fFile.path.c_str(), W_OK) == 0;
    const fs::path folder = FolderOf(fFile);
    // A file that does not exist yet depends on its folder, where adding an entry takes both write
    // and search permission.
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Removes a link itself and not the file it leads to, which is why the status is taken without
// following it.
bool WFileUtility::DeleteFileW() const {
    const fs::file_status status = StatusOf(fFile);
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) return false;
    // Removing a file writes its folder.
    if (standin::TheEnvironment().faults.failWrites) return false;
    std::error_code error;
    return fs::remove(fFile.path, error);
}

std::optional<ZQString> WFileUtility::Read() const {
    if (!FileExists()) return std::nullopt;
    // The file can vanish or refuse to open after the test above, so a failed read still has to be
    // caught.
    try {
        return standin::ReadWholeFile(fFile.path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

ErrorCode WFileUtility::Write(std::string_view bytes) const {
    if (NamesNothing(fFile)) return kFailure;
    try {
        standin::WriteWholeFile(fFile.path, bytes);
        return kSuccess;
    } catch (const std::system_error&) {
        return kFailure;
    }
}
