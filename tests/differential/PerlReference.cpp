/*
 * Has perl match patterns and build replacements, so that its results can serve as a reference.
 * Questions become JSON, with each change string rewritten as a perl expression; one perl process
 * runs the script over them, and its printed JSON is parsed into answers. Answers keep the order
 * of the questions, and match lists keep the order of the texts, so callers pair them by index.
 */
#include "differential/PerlReference.h"

#include <cstdio>
#include <stdexcept>

#include "Json.h"
#include "host/core/StringUtils.h"
#include "support/Paths.h"

namespace {

// Reads the questions as JSON on standard input and answers as JSON, in ASCII, on standard output. A change is a
// perl expression that reads the match's groups, called right after each match.
constexpr const char* kScript = R"perl(
use strict;
use JSON::PP;
no warnings;
local $/;
my $questions = JSON::PP->new->decode(<STDIN>);
my @answers;
for my $question (@$questions) {
    my $pattern = eval { qr/$question->{pattern}/ };
    if (!defined $pattern) { push @answers, {error => "$@"}; next; }
    my $change = eval "sub { $question->{change} }";
    if (!defined $change) { push @answers, {error => "$@"}; next; }
    my @texts;
    for my $text (@{$question->{texts}}) {
        my @matches;
        while ($text =~ /$pattern/g) {
            push @matches, [$-[0], $+[0], $change->()];
            last if @matches > 5000;
        }
        push @texts, \@matches;
    }
    push @answers, {matches => \@texts};
}
print JSON::PP->new->ascii->encode(\@answers);
)perl";

// Uses perl's q quoting with character 1 as the delimiter, so quotes, $ and @ stay plain text.
// Only backslashes are doubled, since q reads a pair as one. The text must not hold character 1,
// which would end the string early.
std::string Quoted(std::string_view text) {
    std::string quoted = "q\x01";
    for (const char c : text) quoted += c == '\\' ? std::string(2, c) : std::string(1, c);
    return quoted + "\x01";
}

std::string RunPerl(const std::string& script, const std::string& input) {
    // Must outlive the pclose below, because perl reads both files while it runs.
    const TemporaryFolder folder;
    const std::string command =
        "perl -CSD " + folder.Write("reference.pl", script) + " <" + folder.Write("questions.json", input);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot start perl");
    std::string output;
    char buffer[65536];
    // Drains the pipe before pclose waits; perl could otherwise block on a full pipe and never
    // exit.
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    if (pclose(pipe) != 0) throw std::runtime_error("perl failed: " + output.substr(0, 500));
    return output;
}

}  // namespace

// Gathers literal runs and group references as parts of one join call. With one group, a\U$1b
// gives the quoted a, uc($1) and the quoted b. An empty change gives a join of nothing, the empty
// string.
std::string PerlReplacement(std::string_view change, int32_t groups) {
    std::vector<std::string> parts;
    std::string literal;
    // Stays pending across literal text, which it leaves unchanged, until the next reference uses
    // it up. A later case escape replaces an earlier one, so \U\l$1 gives only lcfirst($1).
    const char* caseChange = nullptr;
    const auto flush = [&] {
        if (!literal.empty()) parts.push_back(Quoted(literal));
        literal.clear();
    };
    for (size_t i = 0; i < change.size(); ++i) {
        const char c = change[i];
        // The '\0' at the end makes a final lone backslash or $ fall through to the literal
        // branch.
        const char next = i + 1 < change.size() ? change[i + 1] : '\0';
        if (c == '\\' && next != '\0') {
            ++i;
            switch (next) {
                case 'U':
                    caseChange = "uc";
                    break;
                case 'L':
                    caseChange = "lc";
                    break;
                case 'u':
                    caseChange = "ucfirst";
                    break;
                case 'l':
                    caseChange = "lcfirst";
                    break;
                case 'r':
                    literal += '\n';
                    break;  // a paragraph end, a newline to perl
                case 't':
                    literal += '\t';
                    break;
                case 's':
                    literal += ' ';
                    break;
                case '$':
                case '\\':
                case '^':
                case '~':
                    literal += next;
                    break;
                default:
                    // An unknown escape keeps its backslash.
                    literal += {c, next};
            }
        } else if (c == '$' && next >= '0' && next <= '9' && next - '0' <= groups) {
            // Reads one digit only, so $12 is group 1 followed by a literal 2. A number above the
            // group count stays literal text.
            ++i;
            flush();
            // Perl's own $0 is the program's name, so the whole match has to be written $&.
            const std::string group = next == '0' ? "$&" : std::string("$") + next;
            parts.push_back(caseChange != nullptr ? std::string(caseChange) + "(" + group + ")" : group);
            caseChange = nullptr;
        } else {
            literal += c;
        }
    }
    flush();
    std::string expression = "join('', ";
    // The comma left after the last part is harmless, as perl allows one at the end of a list.
    for (const std::string& part : parts) expression += part + ", ";
    return expression + ")";
}

std::vector<PerlAnswer> AskPerl(const std::vector<PerlQuestion>& questions) {
    Json input = Json::array();
    for (const PerlQuestion& question : questions) {
        Json texts = Json::array();
        for (const WideString& text : question.texts) texts.push_back(ToUTF8(text));
        input.push_back({{"pattern", question.pattern},
                         {"change", PerlReplacement(question.change, question.groups)},
                         {"texts", texts}});
    }
    const Json output = Json::parse(RunPerl(kScript, input.dump()));
    std::vector<PerlAnswer> answers;
    for (const Json& each : output) {
        PerlAnswer& answer = answers.emplace_back();
        if (each.contains("error")) {
            // Also set when the change expression does not compile. The matches then stay empty,
            // without even a list for each text.
            answer.error = each["error"];
            continue;
        }
        for (const Json& text : each["matches"]) {
            // Added even for a text without matches, to keep the indexes aligned. A list holds at
            // most 5001 matches, since the script stops once it has passed 5000.
            std::vector<PerlMatch>& matches = answer.matches.emplace_back();
            for (const Json& match : text) matches.push_back({match[0], match[1], ToWide(match[2].get<std::string>())});
        }
    }
    return answers;
}
