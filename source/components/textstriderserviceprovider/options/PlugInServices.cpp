/*
 * Prepares the find/change options when the session starts and cleans up the attribute databases
 * when it ends. Two further services, for error strings and for content iterators, only configure
 * their base classes. The factories at the end tie each class to its implementation ID.
 */
#include "FindChangeErrors.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/ContentIteratorRegister.h"
#include "host/core/ErrorStringService.h"
#include "host/core/Services.h"
#include "host/core/Session.h"
#include "options/CFindChangeOptions.h"
#include "plugins/FactoryRecord.h"

namespace {

class FCStartupShutdownImpl final : public CZQUnknown<IStartupShutdownService> {
public:
    using CZQUnknown::CZQUnknown;

    void Startup() override {
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        if (!options) return;
        // The options are initialised before the command that clears them is processed, so keep
        // this order. Without the session's options neither step happens.
        options->EnsureInitialised();

        const InterfacePtr<ICommand> reset = CmdUtils::CreateCommand(kClearFindChangeOptionsCmdBoss);
        if (!reset) return;
        reset->SetUndoability(ICommand::Undoability::kAutoUndo);
        CmdUtils::ProcessCommand(reset);
    }

    void Shutdown() override { CleanUpAttributeDatabases(GetExecutionContextSession()); }
};

class TextStriderErrorStringService final : public CErrorStringService {
public:
    // The base class gets everything it needs here: the plug-in and the resource with the strings.
    explicit TextStriderErrorStringService(IZQUnknown* boss)
        : CErrorStringService(boss, kTextStriderPluginID, kErrorStringResource) {}
};

/// The module keeps no data in documents, so it has nothing to list.
class TextStriderIteratorRegister final : public CContentIteratorRegister {
public:
    using CContentIteratorRegister::CContentIteratorRegister;
};

const Factory<FCStartupShutdownImpl> kStartupFactory(kFCStartupShutdownImpl);
const Factory<TextStriderErrorStringService> kErrorStringFactory(kTextStriderErrorStringServiceImpl);
const Factory<TextStriderIteratorRegister> kIteratorRegisterFactory(kTextStriderIteratorRegisterImpl);

}  // namespace
