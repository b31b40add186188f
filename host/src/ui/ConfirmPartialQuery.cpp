/*
 * Asks whether to keep a query that loaded only in part, as a command that takes its UI flag from,
 * and leaves its answer in, data on its own boss. The caller sets the IUIFlagData before running
 * it and reads the IBoolData afterwards.
 */
#include "core/BossTable.h"
#include "core/StringTable.h"
#include "host/command/ICommand.h"
#include "host/core/StringUtils.h"
#include "host/ui/CAlert.h"
#include "host/ui/UIFlags.h"

namespace standin {
namespace {

constexpr std::string_view kQuestionKey = "kKeepPartialQueryQuestion";
// Buttons count from 1, so this is "Keep", the first in the list given to ModalAlert. It is also
// the default button, so with alerts switched off the answer is to keep.
constexpr int32_t kKeepButton = 1;

/// Changes nothing itself: the reader that asks keeps or drops what it has loaded by the answer.
class ConfirmPartialQueryCmd final : public Command {
public:
    explicit ConfirmPartialQueryCmd(IZQUnknown* boss) : Command(boss) {
        SetTarget(Target::kPreferences);
        SetUndoability(Undoability::kAutoUndo);
    }

    void Do() override {
        // Without the full UI nobody is asked, and the parts that loaded are kept.
        bool keep = true;
        if (InterfacePtr<IUIFlagData>(this)->Get() == kFullUI) {
            keep = CAlert::ModalAlert(StringUtils::Translate(kQuestionKey), {"Keep", "Discard"}, kKeepButton) ==
                   kKeepButton;
        }
        InterfacePtr<IBoolData>(this)->Set(keep);
    }

    bool IsNameRequired() const override { return false; }
};

const BossTable kBosses{
    {kConfirmPartialQueryCmdBoss, {Host<ConfirmPartialQueryCmd>(), Data<IUIFlagData>(), Data<IBoolData>()}},
};

const StringTable kStrings{
    {kQuestionKey, "Some parts of the query could not be loaded. Keep the parts that could?"},
    {"kInvalidQueryTypeFoundErrorString",
     "The query cannot be loaded: it is of another version, or of a kind of search that this application lacks."},
};

}  // namespace
}  // namespace standin
