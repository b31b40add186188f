// Document files from outside: a JSON document must open whole or not at all, and one that opens must come back the
// same after a trip through its own dump. Plain text that opens must be written back byte for byte.

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSession.h"

namespace {

std::string TemporaryPath(const char* name) {
    return "/tmp/findchange-fuzz-" + std::to_string(getpid()) + "-" + name;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void CheckJsonDocument(std::string_view bytes) {
    const Json description = Json::parse(bytes, nullptr, false);
    if (description.is_discarded()) return;
    FuzzSession session;
    if (!session.Do({{"do", "open"}, {"document", description}})) return;
    const Json first = session.Require({{"do", "dump"}}).at("document");
    session.Require({{"do", "close"}});
    session.Require({{"do", "open"}, {"document", first}});
    session.Expect(session.Require({{"do", "dump"}}).at("document") == first, "a dumped document opens differently");
}

void CheckPlainText(std::string_view bytes) {
    const std::string in = TemporaryPath("in.txt");
    const std::string out = TemporaryPath("out.txt");
    WriteFile(in, bytes);
    FuzzSession session;
    if (session.Do({{"do", "open"}, {"file", in}})) {
        session.Require({{"do", "save"}, {"file", out}});
        session.Expect(ReadFile(out) == bytes, "a plain text file is not written back as it was read");
    }
    unlink(in.c_str());
    unlink(out.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the kind of file, so that one corpus serves both readers.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        CheckJsonDocument(bytes);
    } else {
        CheckPlainText(bytes);
    }
    return 0;
}
