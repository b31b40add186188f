#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "Requests.h"
#include "TextStriderIDs.h"
#include "core/Application.h"
#include "core/LoadedModule.h"

namespace {

constexpr int kExitError = 2;

std::filesystem::path ModuleBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libtextstrider.so");
}

int Run(int argc, char** argv) {
    CLI::App commandLine("Finds and changes text, glyphs, objects and colours in page-layout documents.", "findchange");
    commandLine.require_subcommand(1);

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
    ServeRequests(std::cin, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "findchange: " << error.what() << '\n';
        return kExitError;
    }
}
