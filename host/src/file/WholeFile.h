#pragma once

#include <string>
#include <string_view>

namespace standin {

// Each throws std::system_error.

/// A regular file's bytes, with a little spare room past them.
std::string ReadWholeFile(const std::string& path);

/// Writes a temporary file beside `path` and renames it, so that a failure leaves what was there. A file that is
/// replaced keeps its permissions, and a symbolic link stays a link, also one whose file does not exist yet. What is
/// not a regular file, such as a device, a pipe or one of this process's open streams (/dev/stdout), is written
/// where it stands. An interrupting signal that comes while the temporary file is written removes it before the
/// signal takes effect; one that comes later waits until the file has been renamed.
void WriteWholeFile(const std::string& path, std::string_view bytes);

/// Whether WriteWholeFile writes to what `path` names where it stands, rather than renaming a new file over it.
bool IsWrittenInPlace(const std::string& path);

/// Fails as WriteWholeFile would for want of permission, a folder or the place to put the file.
void CheckCanWrite(const std::string& path);

}  // namespace standin
