#include "file/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "core/Environment.h"

namespace standin {
namespace {

template <class Result>
Result Check(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int opened) : fNumber(Check(opened)) {}
    ~Descriptor() { close(fNumber); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return fNumber; }

private:
    int fNumber;
};

/// The system would take such a path to end at its first null character, and so name another file.
void CheckPath(const std::string& path) {
    if (path.find('\0') != std::string::npos) throw std::system_error(EINVAL, std::generic_category());
}

void WriteAll(int file, std::string_view bytes) {
    if (TheEnvironment().faults.failWrites) throw std::system_error(ENOSPC, std::generic_category());
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count >= 0 || errno != EINTR) bytes.remove_prefix(Check(count));
    }
}

mode_t GetNewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

void WriteAndRename(const std::filesystem::path& target, std::string_view bytes, const struct stat* replaced) {
    std::string temporary = target.parent_path() / ".findchange-XXXXXX";
    const Descriptor file(mkstemp(temporary.data()));
    try {
        // Only a privileged user can give a file away, so a refusal is no error.
        if (replaced) std::ignore = fchown(file, replaced->st_uid, replaced->st_gid);
        Check(fchmod(file, replaced ? replaced->st_mode & ALLPERMS : GetNewFileMode()));
        WriteAll(file, bytes);
        Check(fsync(file));
        Check(rename(temporary.c_str(), target.c_str()));
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    constexpr size_t kBlockSize = 65536;
    CheckPath(path);
    const Descriptor file(open(path.c_str(), O_RDONLY));
    struct stat status {};
    Check(fstat(file, &status));

    std::string bytes;
    if (S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
    char block[kBlockSize];
    while (const ssize_t count = read(file, block, sizeof block)) {
        if (count > 0 || errno != EINTR) bytes.append(block, Check(count));
    }
    return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    CheckPath(path);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        WriteAndRename(path, bytes, nullptr);
    } else if (S_ISREG(status.st_mode)) {
        WriteAndRename(std::filesystem::canonical(path), bytes, &status);
    } else {
        WriteAll(Descriptor(open(path.c_str(), O_WRONLY)), bytes);
    }
}

}  // namespace standin
