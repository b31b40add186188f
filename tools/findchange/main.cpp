#include <CLI/CLI.hpp>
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
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libtextstrider.so");
}

std::string CheckUTF8(const std::string& value) {
    return StringUtils::FindInvalidUTF8(value) ? "not valid UTF-8" : "";
}

CLI::App* AddSearchCommand(CLI::App& commandLine, const char* name, const char* description, FileSearch& search) {
    CLI::App* command = commandLine.add_subcommand(name, description);
    CLI::App* what = command->add_option_group("What to find")->require_option(1);
    what->add_option("--text", search.text, "Literal text, with ^ escapes")->type_name("S")->check(CheckUTF8);
    what->add_option("--grep", search.grep, "A regular expression, with ~ escapes")->type_name("P")->check(CheckUTF8);
    what->add_option("--query", search.query, "A saved query of any mode, which says what to find and change")
        ->type_name("FILE.xml");
    command->add_flag("--case-sensitive", search.caseSensitive, "Mind the case of literal text");
    command->add_flag("--whole-word", search.wholeWord, "Find literal text only as a whole word");
    command->add_option("FILE", search.files, "A .json document, or UTF-8 text")->required();
    return command;
}

CLI::App* AddChangeCommand(CLI::App& commandLine, FileSearch& search) {
    CLI::App* command = AddSearchCommand(commandLine, "change", "Change every hit and print their number", search);
    command->add_option("--to", search.to, "What the hits become")->type_name("S")->check(CheckUTF8);
    CLI::App* where = command->add_option_group("Where to write")->require_option(1);
    where->add_option("-o", search.output, "Write the changed document here")->type_name("OUT");
    where->add_flag("--in-place")->description("Write each changed file back");
    command->callback([&search] {
        if ((search.text || search.grep) && !search.to) throw CLI::RequiredError("--to");
        if (search.output && search.files.size() > 1) throw CLI::ValidationError("-o takes a single FILE");
    });
    return command;
}

int Run(int argc, char** argv) {
    CLI::App commandLine("Finds and changes text, glyphs, objects and colours in page-layout documents.", "findchange");
    commandLine.require_subcommand(1);

    FileSearch search;
    const CLI::App* find = AddSearchCommand(commandLine, "find", "Print a line for each hit", search);
    const CLI::App* change = AddChangeCommand(commandLine, search);

    standin::Environment environment;
    CLI::App* requests = commandLine.add_subcommand("requests", "Answer one JSON request a line");
    requests->add_option("--settings", environment.settingsFolder, "The user's settings folder")->type_name("DIR");

    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpRequest) {
        return commandLine.exit(helpRequest);
    }

    const LoadedModule module(ModuleBesideProgram());
    const standin::Application application(*module.plugIn, kTextStriderPluginID, std::move(environment));
    if (*find) return FindInFiles(search);
    if (*change) return ChangeInFiles(search);
    ServeRequests(std::cin, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int status = Run(argc, argv);
        if (!std::cout.flush()) throw std::runtime_error("standard output: cannot write");
        return status;
    } catch (const std::exception& error) {
        std::cerr << "findchange: " << error.what() << '\n';
        return kExitError;
    }
}
