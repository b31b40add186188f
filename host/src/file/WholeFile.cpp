#include "file/WholeFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/Environment.h"

namespace standin {
namespace {

template <class Result>
Result Check(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

[[noreturn]] void Fail(int error) {
    throw std::system_error(error, std::generic_category());
}

/// A failure of the folder that a file is written in, which is named, since the file itself may be fine.
[[noreturn]] void FailInFolder(int error, const std::filesystem::path& folder) {
    throw std::filesystem::filesystem_error("folder", folder.empty() ? "." : folder,
                                            std::error_code(error, std::generic_category()));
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

/// Holds back the signals that would end the process, for as long as it lives, so that they take effect only where
/// the file being written is whole or gone. Signals that the process ignores stay ignored.
class HeldSignals {
public:
    HeldSignals() {
        sigemptyset(&fHeld);
        for (const int signal : kEnding) {
            struct sigaction action {};
            if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) sigaddset(&fHeld, signal);
        }
        pthread_sigmask(SIG_BLOCK, &fHeld, &fBefore);
    }
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &fBefore, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    bool IsAnyPending() const {
        sigset_t pending;
        sigpending(&pending);
        for (const int signal : kEnding) {
            if (sigismember(&fHeld, signal) && sigismember(&pending, signal)) return true;
        }
        return false;
    }

private:
    static constexpr std::array kEnding{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    sigset_t fHeld{};
    sigset_t fBefore{};
};

/// The system would take such a path to end at its first null character, and so name another file.
void CheckPath(const std::string& path) {
    if (path.find('\0') != std::string::npos) Fail(EINVAL);
}

/// Writes in blocks, and stops between two when `isInterrupted` says so.
template <class Interrupted>
void WriteAll(int file, std::string_view bytes, Interrupted isInterrupted) {
    constexpr size_t kBlockSize = size_t{1} << 20;
    if (TheEnvironment().faults.failWrites) Fail(ENOSPC);
    while (!bytes.empty()) {
        if (isInterrupted()) Fail(EINTR);
        const ssize_t count = write(file, bytes.data(), std::min(bytes.size(), kBlockSize));
        if (count >= 0 || errno != EINTR) bytes.remove_prefix(Check(count));
    }
}

void WriteAll(int file, std::string_view bytes) {
    WriteAll(file, bytes, [] { return false; });
}

mode_t GetNewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

/// Where a path leads, after its symbolic links.
struct Target {
    std::filesystem::path path;
    /// Of the file that is there, if any.
    std::optional<struct stat> status;
    /// An open stream of this process that the path names, as /dev/stdout names standard output.
    std::optional<int> stream;
    /// Whether it is written where it stands: a stream, or what is not a regular file.
    bool isWrittenInPlace = false;
};

/// Whether `folder` is this process's or this thread's folder of open streams, under whatever name: /proc/self/fd,
/// /proc/PID/fd, /dev/fd or a link to one of them.
bool IsOwnStreamFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) return false;
    for (const char* own : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        if (std::filesystem::canonical(own, error) == real && !error) return true;
    }
    return false;
}

/// The number N of a link N in this process's folder of open streams.
std::optional<int> FindOwnStream(const std::filesystem::path& link) {
    if (!IsOwnStreamFolder(link.parent_path())) return std::nullopt;
    try {
        size_t end = 0;
        const int number = std::stoi(link.filename(), &end);
        return end == link.filename().string().size() ? std::optional(number) : std::nullopt;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

bool IsOnProcessFileSystem(const std::filesystem::path& path) {
    struct statfs system {};
    return statfs(path.parent_path().c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

/// Follows the links one by one, since the file that a link names may not exist yet, and the links of /proc name
/// open streams rather than files.
Target Resolve(const std::string& path) {
    constexpr int kMostLinks = 40;
    std::filesystem::path current = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT) Fail(errno);
            return {current, std::nullopt, std::nullopt};
        }
        if (!S_ISLNK(status.st_mode)) return {current, status, std::nullopt, !S_ISREG(status.st_mode)};
        if (links == kMostLinks) Fail(ELOOP);
        if (IsOnProcessFileSystem(current)) {
            Check(stat(current.c_str(), &status));
            return {current, status, FindOwnStream(current), true};
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

/// Beside the file, under a name that says whose it is, for when the process is killed before it can remove it.
std::string MakeTemporaryName(const std::filesystem::path& target) {
    constexpr std::string_view kSuffix = ".findchange-partial-XXXXXX";
    constexpr size_t kLongestName = 255;
    std::string name = target.filename();
    name.resize(std::min(name.size(), kLongestName - kSuffix.size()));
    return target.parent_path() / (name + std::string(kSuffix));
}

bool IsWritable(const std::filesystem::path& path, int mode) {
    return faccessat(AT_FDCWD, path.empty() ? "." : path.c_str(), mode, AT_EACCESS) == 0;
}

void CheckCanReplace(const Target& target) {
    if (target.stream) return;
    // An empty path, or one that ends in a slash, names no file that could be made.
    if (!target.status && target.path.filename().empty()) Fail(ENOENT);
    if (target.status && S_ISDIR(target.status->st_mode)) Fail(EISDIR);
    if (target.status && !IsWritable(target.path, W_OK)) Fail(EACCES);
    if (target.isWrittenInPlace) return;
    const std::filesystem::path folder = target.path.parent_path();
    struct stat status {};
    if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0) FailInFolder(errno, folder);
    if (!S_ISDIR(status.st_mode)) FailInFolder(ENOTDIR, folder);
    if (!IsWritable(folder, W_OK | X_OK)) FailInFolder(EACCES, folder);
}

void WriteAndRename(const std::filesystem::path& target, std::string_view bytes, const struct stat* replaced) {
    const HeldSignals held;
    std::string temporary = MakeTemporaryName(target);
    const Descriptor file(mkstemp(temporary.data()));
    try {
        // Only a privileged user can give a file away, so a refusal is no error.
        if (replaced) std::ignore = fchown(file, replaced->st_uid, replaced->st_gid);
        Check(fchmod(file, replaced ? replaced->st_mode & ALLPERMS : GetNewFileMode()));
        WriteAll(file, bytes, [&] { return held.IsAnyPending(); });
        Check(fsync(file));
        if (held.IsAnyPending()) Fail(EINTR);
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
    if (S_ISDIR(status.st_mode)) Fail(EISDIR);

    // Parsers that read in blocks may read the spare room past the end rather than copy the text.
    constexpr size_t kSpareRoom = 64;
    std::string bytes;
    if (S_ISREG(status.st_mode)) bytes.reserve(static_cast<size_t>(status.st_size) + kSpareRoom);
    char block[kBlockSize];
    while (const ssize_t count = read(file, block, sizeof block)) {
        if (count > 0 || errno != EINTR) bytes.append(block, Check(count));
    }
    return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    CheckPath(path);
    const Target target = Resolve(path);
    CheckCanReplace(target);
    if (target.stream) {
        WriteAll(*target.stream, bytes);
    } else if (target.isWrittenInPlace) {
        WriteAll(Descriptor(open(target.path.c_str(), O_WRONLY)), bytes);
    } else {
        WriteAndRename(target.path, bytes, target.status ? &*target.status : nullptr);
    }
}

bool IsWrittenInPlace(const std::string& path) {
    CheckPath(path);
    return Resolve(path).isWrittenInPlace;
}

void CheckCanWrite(const std::string& path) {
    CheckPath(path);
    CheckCanReplace(Resolve(path));
}

}  // namespace standin
