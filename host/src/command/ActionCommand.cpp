/*
 * Wraps a function in a command object so that host code can run it through the command machinery.
 * MakeCommand creates the boss, and SetUp must fill in the name and function before Do runs.
 */
#include "command/ActionCommand.h"

#include "core/BossTable.h"
#include "host/core/ErrorUtils.h"

namespace standin {
namespace {

constexpr ClassID kActionCmdBoss{0x110};

class ActionCommand final : public Command {
public:
    using Command::Command;

    void SetUp(std::string_view name, std::function<ErrorCode()> action) {
        fName = name;
        fAction = std::move(action);
    }

    ZQString CreateName() const override { return fName; }

    void Do() override {
        // Success is not written, so an error that the function itself has set globally stays in
        // force.
        if (const ErrorCode error = fAction(); error != kSuccess) ErrorUtils::ZQSetGlobalErrorCode(error);
    }

private:
    ZQString fName;
    std::function<ErrorCode()> fAction;
};

const BossTable kBosses{{kActionCmdBoss, {Host<ActionCommand>()}}};

}  // namespace

InterfacePtr<ICommand> MakeCommand(std::string_view name, std::function<ErrorCode()> action) {
    const auto command = CreateObject<ActionCommand>(kActionCmdBoss);
    command->SetUp(name, std::move(action));
    return InterfacePtr<ICommand>::Share(command);
}

}  // namespace standin
