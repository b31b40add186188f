#include <array>

#include "OptionCommands.h"
#include "core/BossTable.h"
#include "host/command/UndoLog.h"
#include "host/core/Assert.h"
#include "host/core/ISubject.h"
#include "host/core/Session.h"
#include "host/text/IArabicSearchOptions.h"

namespace standin {
namespace {

class ArabicSearchOptions final : public CZQUnknown<IArabicSearchOptions> {
public:
    using CZQUnknown::CZQUnknown;

    bool GetDiacritics(int32_t mode) const override { return Get(&Flags::diacritics, mode); }
    void SetDiacritics(bool sensitive, int32_t mode) override { Set(&Flags::diacritics, sensitive, mode); }
    bool GetKashidas(int32_t mode) const override { return Get(&Flags::kashidas, mode); }
    void SetKashidas(bool sensitive, int32_t mode) override { Set(&Flags::kashidas, sensitive, mode); }

    void Reset() override {
        for (int32_t mode = 0; mode < kSearchModeCount; ++mode) {
            SetDiacritics(Flags().diacritics, mode);
            SetKashidas(Flags().kashidas, mode);
        }
    }

private:
    struct Flags {
        bool diacritics = true;
        bool kashidas = false;
    };

    static bool CheckMode(int32_t mode) { return Assert(IsSearchMode(mode), "Invalid search mode"); }

    bool Get(bool Flags::*flag, int32_t mode) const { return (CheckMode(mode) ? fModes[mode] : Flags()).*flag; }
    void Set(bool Flags::*flag, bool sensitive, int32_t mode) {
        if (!CheckMode(mode) || fModes[mode].*flag == sensitive) return;
        PreDirty(this, fModes[mode].*flag);
        fModes[mode].*flag = sensitive;
    }

    std::array<Flags, kSearchModeCount> fModes;
};

/// Sets the flag that its boss is named for.
class SensitivityCmd final : public Command {
public:
    explicit SensitivityCmd(IZQUnknown* boss) : Command(boss) {
        SetTarget(Target::kPreferences);
        SetUndoability(Undoability::kAutoUndo);
    }

    void Do() override {
        const auto setter = IsForKashidas() ? &IArabicSearchOptions::SetKashidas : &IArabicSearchOptions::SetDiacritics;
        const int32_t mode = InterfacePtr<IIntData>(this, IID_ISEARCHMODEDATA)->Get();
        (*QuerySessionPreferences<IArabicSearchOptions>().*setter)(InterfacePtr<IBoolData>(this)->Get(), mode);
    }

    void DoNotify() override {
        QuerySessionPreferences<ISubject>()->Change(MessageOf(GetClass(this)), IID_IFINDCHANGEOPTIONS, this);
    }

    ZQString CreateName() const override {
        return IsForKashidas() ? "Setting Kashida Sensitivity" : "Setting Diacritic Sensitivity";
    }

private:
    bool IsForKashidas() const { return GetClass(this) == kKashidasCmdBoss; }
};

const BossTable kBosses{
    {kSessionPreferencesBoss, {Host<ArabicSearchOptions>()}},
    {kDiacriticsCmdBoss, {Host<SensitivityCmd>(), Data<IBoolData>(), Data<IIntData>(IID_ISEARCHMODEDATA)}},
    {kKashidasCmdBoss, {Host<SensitivityCmd>(), Data<IBoolData>(), Data<IIntData>(IID_ISEARCHMODEDATA)}},
};

}  // namespace
}  // namespace standin
