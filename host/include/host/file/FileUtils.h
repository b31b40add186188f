#pragma once

#include <optional>

#include "host/core/DataInterfaces.h"
#include "host/core/Locale.h"

/// Names a file or folder, whether it exists or not.
struct QXFile {
    ZQString path;

    bool operator==(const QXFile&) const = default;
};

/// The file that a boss reads or writes.
using IFileData = IData<QXFile, 0xE03>;

namespace FileUtils {

/// A folder within the user's settings folder. It is not created. It names nothing (an empty path) while the host has
/// no settings folder, or when `subfolder` is no single name (see AppendPath).
QXFile GetAppRoamingDataFolder(std::string_view subfolder);
/// A folder within that of the ready-made settings, which is "Presets" in the user's settings folder.
QXFile GetPresetsFolder(std::string_view subfolder);

/// Appends one name. A name that could lead elsewhere (empty, "." or "..", or with a slash or a null character), or a
/// folder that names nothing, makes `folder` name nothing, so that no name from outside can reach beyond the folder.
void AppendPath(QXFile& folder, std::string_view name);
/// Appends "Roman", "Japanese" or "MiddleEastern".
void AppendLocalizedFolder(QXFile& folder, const LocaleSetting& locale);
/// Without its dot; empty when there is none.
ZQString GetExtension(const QXFile& file);

/// With the folders above it. Answers whether it exists afterwards.
bool CreateFolderIfNeeded(const QXFile& folder);

}  // namespace FileUtils

/// A path with a null character in it names nothing.
class WFileUtility {
public:
    enum class Access { kRead, kWrite };

    explicit WFileUtility(QXFile file) : fFile(std::move(file)) {}

    /// False for a folder.
    bool FileExists() const;
    bool CanOpen(Access access) const;
    /// Answers whether there was a file and it is gone.
    bool DeleteFileW() const;

    /// All of its bytes; nothing when it cannot be read.
    std::optional<ZQString> Read() const;
    /// Replaces the file as a whole: after a failure it is as it was.
    ErrorCode Write(std::string_view bytes) const;

private:
    QXFile fFile;
};
