/*
 * Gives a language its ID and quotation marks by looking up the name of its resource in a fixed
 * table. Nothing is cached: each getter asks the IResource on the same boss for the name again, so
 * the answers follow that name.
 */
#include <algorithm>

#include "attribute/Workspace.h"
#include "core/BossTable.h"
#include "host/text/ILanguage.h"

namespace standin {
namespace {

// The defaults matter: a row made from them is the answer for a name that the table lacks.
struct LanguageInfo {
    std::string_view name;
    LanguageID id = 0;
    LanguageQuotes quotes;
};

// clang-format off
constexpr LanguageInfo kLanguages[] = {
    // name          ID                     double      single quotes
    {"English",      0x0001,               {U'“', U'”', U'‘', U'’'}},
    {"German",       0x0002,               {U'„', U'“', U'‚', U'‘'}},
    {"Swiss German", 0x0102,               {U'«', U'»', U'‹', U'›'}},
    {"French",       0x0003,               {U'«', U'»', U'‹', U'›'}},
    {"Spanish",      0x0004,               {U'«', U'»', U'“', U'”'}},
    {"Italian",      0x0005,               {U'«', U'»', U'‘', U'’'}},
    {"Swedish",      0x0006,               {U'”', U'”', U'’', U'’'}},
    {"Polish",       0x0007,               {U'„', U'”', U'‚', U'’'}},
    {"Russian",      0x0008,               {U'«', U'»', U'„', U'“'}},
    {"Arabic",       0x0009,               {U'”', U'“', U'’', U'‘'}},
    {"Japanese",     0x000A,               {U'「', U'」', U'『', U'』'}},
    {"Turkish",      kLanguageTurkish,     {U'“', U'”', U'‘', U'’'}},
    {"Azerbaijani",  kLanguageAzerbaijani, {U'«', U'»', U'“', U'”'}},
};
// clang-format on

class Language final : public CZQUnknown<ILanguage> {
public:
    using CZQUnknown::CZQUnknown;

    LanguageID GetLanguageID() const override { return LookUp().id; }
    LanguageQuotes GetQuotes() const override { return LookUp().quotes; }

private:
    LanguageInfo LookUp() const {
        // Names must match exactly. The result points into kLanguages, so it stays valid when the
        // name is gone.
        const auto* row = std::ranges::find(kLanguages, InterfacePtr<IResource>(this)->GetName(), &LanguageInfo::name);
        // An unknown name is no error: its ID is 0 and its quotes are those of an empty
        // LanguageQuotes.
        return row != std::end(kLanguages) ? *row : LanguageInfo{};
    }
};

const BossTable kBosses{{kLanguageBoss, {Host<Language>()}}};

}  // namespace
}  // namespace standin
