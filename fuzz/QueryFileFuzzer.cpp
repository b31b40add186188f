// Query files from outside: loading one never crashes or hangs, and a query that loaded whole is saved and loaded
// again to the same options.

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSession.h"

namespace {

std::string TemporaryPath(const char* name) {
    // The process ID keeps fuzzers that run side by side from overwriting each other's files.
    return "/tmp/findchange-fuzz-" + std::to_string(getpid()) + "-" + name;
}

constexpr int32_t kLoaded = 0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in = TemporaryPath("in.xml");
    const std::string out = TemporaryPath("out.xml");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the query is loaded from it.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    FuzzSession session;
    // A malformed file has to be answered with a code other than kLoaded; a refused request would
    // stop the run.
    const Json loaded = session.Require({{"do", "loadQuery"}, {"file", in}});
    if (loaded.at("code") == kLoaded) {
        const Json options = session.Require({{"do", "options"}}).at("options");
        session.Expect(session.Require({{"do", "saveQuery"}, {"file", out}}).at("code") == kLoaded,
                       "a query that loaded cannot be saved");
        // Overwrites mode and both strings, so that the comparison below cannot pass on values
        // left from the first load.
        session.Require({{"do", "options"}, {"mode", "text"}, {"find", ""}, {"change", ""}});
        session.Expect(session.Require({{"do", "loadQuery"}, {"file", out}}).at("code") == kLoaded,
                       "a saved query does not load");
        session.Expect(session.Require({{"do", "options"}}).at("options") == options,
                       "a saved query loads other options");
    }
    // Reached for files that did not load too, but not after a failed Expect, which aborts and
    // leaves the files in place.
    unlink(in.c_str());
    unlink(out.c_str());
    return 0;
}
