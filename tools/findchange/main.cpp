/*
 * Reads the command line, loads the plug-in module and hands over to the file searches or the
 * request loop. The options are bound by reference to one FileSearch and one Environment, which
 * parsing fills in, so both must outlive the parse, and the environment can be moved into the
 * application only after it. A command line that fails to parse is read a second time with the
 * requirements left out, to name an unknown word if there is one. Errors end up in main as a
 * single line on standard error.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "FileSearch.h"
#include "Requests.h"
#include "TextStriderIDs.h"
#include "core/Application.h"
#include "core/LoadedModule.h"
#include "host/core/StringUtils.h"

namespace {

std::filesystem::path ModuleBesideProgram() {
    // The link gives the program's real path, whatever the current directory or argv[0]:
    // /opt/a/findchange leads to /opt/a/libtextstrider.so.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libtextstrider.so");
}

// CLI11 takes an empty answer as a pass and any other as the error's text.
std::string CheckUTF8(const std::string& value) {
    return StringUtils::FindInvalidUTF8(value) ? "not valid UTF-8" : "";
}

/// Requirements are left out of a command line that only looks for words it does not know, which are named before
/// anything that is missing.
enum class Requirements { kChecked, kLeftOut };

CLI::App* AddSearchCommand(CLI::App& commandLine, const char* name, const char* description, FileSearch& search,
                           Requirements requirements) {
    const bool checks = requirements == Requirements::kChecked;
    CLI::App* command = commandLine.add_subcommand(name, description)->allow_extras(!checks);
    // 1 asks for exactly one of the options in the group; 0 sets no limit.
    CLI::App* what = command->add_option_group("What to find")->require_option(checks ? 1 : 0);
    what->add_option("--text", search.text, "Literal text, with ^ escapes")->type_name("S")->check(CheckUTF8);
    what->add_option("--grep", search.grep, "A regular expression, with ~ escapes")->type_name("P")->check(CheckUTF8);
    what->add_option("--query", search.query, "A saved query of any mode, which says what to find and change")
        ->type_name("FILE.xml");
    command->add_flag("--case-sensitive", search.caseSensitive, "Mind the case of literal text");
    command->add_flag("--whole-word", search.wholeWord, "Find literal text only as a whole word");
    command->add_option("FILE", search.files, "A .json document, or UTF-8 text")->required(checks);
    return command;
}

CLI::App* AddChangeCommand(CLI::App& commandLine, FileSearch& search, Requirements requirements) {
    const bool checks = requirements == Requirements::kChecked;
    CLI::App* command =
        AddSearchCommand(commandLine, "change", "Change every hit and print their number", search, requirements);
    command->add_option("--to", search.to, "What the hits become")->type_name("S")->check(CheckUTF8);
    CLI::App* where = command->add_option_group("Where to write")->require_option(checks ? 1 : 0);
    where->add_option("-o", search.output, "Write the changed document here")->type_name("OUT");
    where->add_flag("--in-place")->description("Write each changed file back");
    if (!checks) return command;
    // Runs as part of the parse, so what it throws is handled like any other parse error. A saved
    // query brings its own change, so --to is demanded only with --text or --grep.
    command->callback([&search] {
        if ((search.text || search.grep) && !search.to) throw CLI::RequiredError("--to");
        if (search.output && search.files.size() > 1) throw CLI::ValidationError("-o takes a single FILE");
    });
    return command;
}

void AddCommands(CLI::App& commandLine, FileSearch& search, standin::Environment& environment,
                 Requirements requirements) {
    const bool checks = requirements == Requirements::kChecked;
    commandLine.require_subcommand(checks ? 1 : 0, 1)->allow_extras(!checks);
    AddSearchCommand(commandLine, "find", "Print a line for each hit", search, requirements);
    AddChangeCommand(commandLine, search, requirements);
    CLI::App* requests =
        commandLine.add_subcommand("requests", "Answer one JSON request a line")->allow_extras(!checks);
    requests->add_option("--settings", environment.settingsFolder, "The user's settings folder")->type_name("DIR");
}

/// Throws an error that names the first word of the command line that is no subcommand or option, if there is one.
void NameUnknownWord(int argc, char** argv) {
    // Objects of its own, so that this reading leaves the caller's values alone.
    CLI::App commandLine;
    FileSearch search;
    standin::Environment environment;
    AddCommands(commandLine, search, environment, Requirements::kLeftOut);
    // What follows "--" is never an option.
    const int words = static_cast<int>(std::find(argv, argv + argc, std::string_view("--")) - argv);
    try {
        commandLine.parse(words, argv);
    } catch (const CLI::Error&) {
        return;  // the first reading's error says what is wrong
    }
    // Words left at the top level come first: "fnd --text a" is reported as "fnd: no such
    // subcommand".
    if (const std::vector<std::string> words = commandLine.remaining(); !words.empty()) {
        const bool isOption = words.front().starts_with('-');
        throw std::runtime_error(words.front() + (isOption ? ": no such option" : ": no such subcommand") +
                                 "; the subcommands are find, change and requests");
    }
    // Then the words that the chosen subcommand could not place: "requests now" gives "requests:
    // now: not expected here".
    for (const CLI::App* parsed : commandLine.get_subcommands()) {
        const std::vector<std::string> words = parsed->remaining();
        if (words.empty()) continue;
        throw std::runtime_error(parsed->get_name() + ": " + words.front() +
                                 (words.front().starts_with('-') ? ": no such option" : ": not expected here"));
    }
}

int Run(int argc, char** argv) {
    CLI::App commandLine("Finds and changes text, glyphs, objects and colours in page-layout documents.", "findchange");
    FileSearch search;
    standin::Environment environment;
    AddCommands(commandLine, search, environment, Requirements::kChecked);
    const CLI::App* find = commandLine.get_subcommand("find");
    const CLI::App* change = commandLine.get_subcommand("change");

    // Help arrives as a CLI::Success, which is itself a CLI::ParseError, so its handler has to
    // stand first; otherwise asking for help would be reported as a failure.
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpRequest) {
        return commandLine.exit(helpRequest);
    } catch (const CLI::ParseError&) {
        // Throws its own error if it finds an unknown word; if it returns, the first one goes on
        // to main.
        NameUnknownWord(argc, argv);
        throw;
    }

    // Declared before the application, which uses its plug-in, and so destroyed after it.
    const LoadedModule module(ModuleBesideProgram());
    const standin::Application application(*module.plugIn, kTextStriderPluginID, std::move(environment));
    // A parsed subcommand converts to true. The parse required exactly one, so passing both tests
    // means "requests".
    if (*find) return FindInFiles(search);
    if (*change) return ChangeInFiles(search);
    ServeRequests(std::cin, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int status = Run(argc, argv);
        // Output is buffered, so a failed write may show only here; without the flush the program
        // could report success for lost output.
        if (!std::cout.flush()) throw std::runtime_error("standard output: cannot write");
        return status;
    } catch (const std::exception& error) {
        std::cerr << "findchange: " << error.what() << '\n';
        return kExitError;
    }
}
