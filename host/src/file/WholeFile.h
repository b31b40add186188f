#pragma once

#include <string>
#include <string_view>

namespace standin {

// Both throw std::system_error.

std::string ReadWholeFile(const std::string& path);

/// Writes a temporary file beside `path` and renames it, so that a failure leaves what was there. A file that is
/// replaced keeps its permissions, and a symbolic link stays a link to it. A device or pipe is written directly.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace standin
