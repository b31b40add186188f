#pragma once

#include <string>
#include <string_view>

namespace standin {

/// A file's bytes for as long as this lives: a long regular file is mapped into memory, so that reading it copies and
/// clears nothing, and anything else is read whole. Throws std::system_error as ReadWholeFile does.
class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return fBytes; }

private:
    std::string fRead;
    void* fMapping = nullptr;
    std::string_view fBytes;
};

}  // namespace standin
