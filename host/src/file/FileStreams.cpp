/*
 * Reads a file through a POSIX descriptor, which the stream owns and closes when it is destroyed.
 * CreateFileStreamRead returns null rather than a stream that could not be opened.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/file/StreamUtil.h"

namespace {

class FileReadStream final : public IFileReadStream {
public:
    explicit FileReadStream(int descriptor) : fDescriptor(descriptor) {}
    ~FileReadStream() override { close(fDescriptor); }
    FileReadStream(const FileReadStream&) = delete;
    FileReadStream& operator=(const FileReadStream&) = delete;

    // Returns 0 at the end of the file, for an empty buffer and after an error, so only HasFailed
    // tells an error apart. An interrupted read is tried again, while any other error is final.
    size_t Read(std::span<char> buffer) override {
        while (!fFailed && !buffer.empty()) {
            const ssize_t count = read(fDescriptor, buffer.data(), buffer.size());
            if (count >= 0) return static_cast<size_t>(count);
            if (errno != EINTR) fFailed = true;
        }
        return 0;
    }

    bool HasFailed() const override { return fFailed; }

private:
    int fDescriptor;
    bool fFailed = false;
};

}  // namespace

std::unique_ptr<IFileReadStream> StreamUtil::CreateFileStreamRead(const QXFile& file) {
    if (file.path.empty() || file.path.find('\0') != ZQString::npos) return nullptr;
    const int descriptor = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // open accepts a folder for reading, so it is refused here. No stream owns the descriptor yet,
    // hence the explicit close.
    if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    return std::make_unique<FileReadStream>(descriptor);
}
