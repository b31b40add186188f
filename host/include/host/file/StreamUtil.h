#pragma once

#include <memory>
#include <span>

#include "host/file/FileUtils.h"

/// The bytes of a file, front to back.
class IFileReadStream {
public:
    virtual ~IFileReadStream() = default;

    /// Fills the front of `buffer` and answers how many bytes it put there; 0 at the end of the file or after an error.
    virtual size_t Read(std::span<char> buffer) = 0;
    /// Whether a read has failed. The bytes before the failure have been given.
    virtual bool HasFailed() const = 0;
};

namespace StreamUtil {

/// Nil when the file cannot be opened for reading, or is a folder.
std::unique_ptr<IFileReadStream> CreateFileStreamRead(const QXFile& file);

}  // namespace StreamUtil
