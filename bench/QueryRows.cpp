#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Comparisons.h"
#include "Session.h"

// Loading a saved query must cost time in proportion to the file, however long one of its comments or values is:
// one long token against the same bytes in many short ones.

namespace {

/// The most that one long token may cost, as a multiple of the same bytes in short tokens.
constexpr double kLongTokenLimit = 2;
/// Within the largest query file that is taken.
constexpr size_t kTokenBytes = size_t{3} << 20;
constexpr size_t kShortToken = 1024;

enum class Token { kComment, kValue };

/// `pieces` comments, or elements that no reader takes with a value each, of `kTokenBytes` in all.
std::string MakeQuery(Token token, size_t pieces) {
    const std::string filler(kTokenBytes / pieces, 'x');
    const std::string piece =
        token == Token::kComment ? "<!--" + filler + "-->" : "<Unknown value=\"" + filler + "\"/>";
    std::string query =
        R"(<?xml version="1.0"?><Query><Header><Version major="5" minor="1"/><QueryType value="Text" qid="0"/>)"
        R"(</Header><Description>)";
    for (size_t i = 0; i < pieces; ++i) query += piece;
    return query + "</Description></Query>";
}

double TimeLoading(Token token, size_t pieces) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "findchange-bench-query.xml";
    std::ofstream(path, std::ios::binary) << MakeQuery(token, pieces);
    Session session(WideStringView(U"x"));
    const Json load{{"do", "loadQuery"}, {"file", path.string()}};
    Json answer;
    const double seconds = Time([&] { answer = session.Do(load); });
    std::filesystem::remove(path);
    if (answer["code"] != 0) throw std::runtime_error("the query did not load");
    return seconds;
}

const ComparisonTable kRows({
    {"query-load/long-comment", [] { return TimeLoading(Token::kComment, 1); },
     [] { return TimeLoading(Token::kComment, kTokenBytes / kShortToken); }, kLongTokenLimit},
    {"query-load/long-value", [] { return TimeLoading(Token::kValue, 1); },
     [] { return TimeLoading(Token::kValue, kTokenBytes / kShortToken); }, kLongTokenLimit},
});

}  // namespace
