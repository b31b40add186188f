#include "file/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file/WholeFile.h"

namespace standin {
namespace {

/// Below this a mapping saves less than it costs to make.
constexpr off_t kLeastMappedBytes = off_t{1} << 20;

/// The mapping of a long regular file, or none.
void* MapLongFile(const std::string& path, size_t& size) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    struct stat status {};
    void* mapping = nullptr;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= kLeastMappedBytes) {
        size = static_cast<size_t>(status.st_size);
        mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    }
    close(file);
    return mapping == MAP_FAILED ? nullptr : mapping;
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    size_t size = 0;
    fMapping = MapLongFile(path, size);
    if (fMapping) {
        fBytes = {static_cast<const char*>(fMapping), size};
    } else {
        // Also for the errors, which ReadWholeFile tells apart.
        fRead = ReadWholeFile(path);
        fBytes = fRead;
    }
}

MappedFile::~MappedFile() {
    if (fMapping) munmap(fMapping, fBytes.size());
}

}  // namespace standin
