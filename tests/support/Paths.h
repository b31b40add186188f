#pragma once

#include <string>

/// Absolute paths of files in the source tree and in the build folder.
std::string SourcePath(const std::string& relative);
std::string BuildPath(const std::string& relative);

/// An empty folder that goes, with its contents, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return fPath; }
    std::string Path(const std::string& name) const { return fPath + "/" + name; }
    /// Answers with the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string fPath;
};

std::string ReadFile(const std::string& path);

struct ShellResult {
    int status;
    std::string output;
};

/// Runs a shell command in which `findchange` is the program just built. Standard error joins the output.
ShellResult RunShell(const std::string& command);
