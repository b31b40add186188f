/*
 * Gives tests file paths, a folder removed after use, whole-file reading and writing, and a shell
 * whose output they can compare.
 */
#include "support/Paths.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string SourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}

std::string BuildPath(const std::string& relative) {
    return BUILD_FOLDER "/" + relative;
}

TemporaryFolder::TemporaryFolder() : fPath(std::filesystem::temp_directory_path() / "findchange-XXXXXX") {
    // mkdtemp replaces the six X's in place, so fPath then names the folder that was made.
    if (!mkdtemp(fPath.data())) throw std::runtime_error("cannot make " + fPath);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code reports a failed removal without throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(fPath, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

ShellResult RunShell(const std::string& command) {
    // The exec comes first, so standard error is redirected for all parts of a command such as "a;
    // b".
    const std::string script = "PATH='" BUILD_FOLDER "':$PATH; exec 2>&1; " + command;
    FILE* pipe = popen(script.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit status and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
