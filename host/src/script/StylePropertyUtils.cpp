#include <optional>

#include "FindChangeScriptObjects.h"
#include "OptionCommands.h"
#include "core/BossTable.h"
#include "host/attribute/Resources.h"
#include "host/core/Session.h"
#include "host/script/IScriptUtils.h"
#include "host/script/IStylePropertyUtils.h"
#include "host/script/ScriptErrors.h"

namespace standin {
namespace {

constexpr ScriptID kCharacterStyleProperty{"crst"};
constexpr ScriptID kParagraphStyleProperty{"prst"};
constexpr ClassID kStyleNameTableBoss{0x23F};

class StyleNameTable final : public CZQUnknown<IStyleNameTable> {
public:
    using CZQUnknown::CZQUnknown;

    UID FindByName(const ZQString& name, int32_t /*flags*/) const override {
        const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(fDataBase);
        return workspace ? workspace->Find(fKind, name) : kInvalidUID;
    }

    void Set(IDataBase* database, ResourceKind kind) {
        fDataBase = database;
        fKind = kind;
    }

private:
    IDataBase* fDataBase = nullptr;
    ResourceKind fKind = ResourceKind::kCharacterStyle;
};

std::optional<ResourceKind> StyleKindOf(ScriptID styleClass) {
    if (styleClass == ScriptTypes::kCharacterStyle) return ResourceKind::kCharacterStyle;
    if (styleClass == ScriptTypes::kParagraphStyle) return ResourceKind::kParagraphStyle;
    if (styleClass == ScriptTypes::kObjectStyle) return ResourceKind::kObjectStyle;
    return std::nullopt;
}

/// The mode and side of a find or change preference object.
struct PreferenceSide {
    FindChangeSearchMode mode;
    FindChangeSide side;
};

/// Whether the formats of the mode take text styles.
bool HasTextStyles(FindChangeSearchMode mode) {
    return mode == kTextSearchMode || mode == kGrepSearchMode || mode == kTransliterateSearchMode;
}

/// The two older objects work on whatever mode is current, when it has text styles.
std::optional<PreferenceSide> SideOf(ScriptID objectClass, const IFindChangeOptions& options) {
    const FindChangeSearchMode current = options.GetSearchMode();
    const bool isLegacyFind = objectClass == FindChangeScript::kLegacyFindPreferences.object;
    if (isLegacyFind || objectClass == FindChangeScript::kLegacyChangePreferences.object) {
        if (!HasTextStyles(current)) return std::nullopt;
        return {{current, isLegacyFind ? kFindSide : kChangeSide}};
    }
    for (int32_t mode = 0; mode < kSearchModeCount; ++mode) {
        const auto searchMode = static_cast<FindChangeSearchMode>(mode);
        if (FindChangeScript::kFindPreferenceObjects[mode].object == objectClass) return {{searchMode, kFindSide}};
        if (FindChangeScript::kChangePreferenceObjects[mode].object == objectClass) return {{searchMode, kChangeSide}};
    }
    return std::nullopt;
}

/// A style named, given as an object, or nothing; the database that it belongs to.
struct StyleChoice {
    UID style;
    IDataBase* database = nullptr;
};

class StylePropertyUtils final : public CZQUnknown<IStylePropertyUtils> {
public:
    using CZQUnknown::CZQUnknown;

    ErrorCode AccessStyleProperty(IScriptRequestData* request, IScript* script, const ScriptID& property,
                                  ScriptID /*propertyValue*/, bool onPreferences) override {
        const auto& context = request->GetRequestContext();
        const auto options = QuerySessionPreferences<IFindChangeOptions>();
        if (!options) return kFailure;
        const std::optional<PreferenceSide> side = SideOf(script->GetScriptClass(context), *options);
        const bool isStyle = property == kCharacterStyleProperty || property == kParagraphStyleProperty;
        if (!onPreferences || !side || !isStyle) return kScriptElementNotFoundError;
        const FormatStyleKind kind = property == kCharacterStyleProperty ? kCharStyleKind : kParaStyleKind;

        IDataBase* database = script->GetDataBase(context);
        if (request->IsPropertyGet()) {
            // The options keep the style in their own database, whichever database it was chosen from; looking it up
            // there names it without bringing it into any other.
            IDataBase* kept = options->GetUIDAttrDB();
            const UID style =
                kept ? options->GetStyle(side->side, kind, kept, side->mode, WhenMissing::kDrop) : kInvalidUID;
            return request->AppendReturnData(script, property, ScriptData(GetResourceName({kept, style})));
        }
        StyleChoice choice{kInvalidUID, database};
        if (const ErrorCode error = ReadChoice(request, property, kind, choice); error != kSuccess) return error;
        return OptionCommands::SendFormat(side->mode, choice.database, [&](IFindChangeFormatCmdData& data) {
            if (choice.style) {
                data.SetStyle(side->side, kind, choice.style);
            } else {
                data.ClearStyle(side->side, kind);
            }
        });
    }

    InterfacePtr<IStyleNameTable> QueryStyleLookup(IScript* script, const ScriptInfo::RequestContext& context,
                                                   ScriptID styleClass) const override {
        const std::optional<ResourceKind> kind = StyleKindOf(styleClass);
        IDataBase* database = script ? script->GetDataBase(context) : nullptr;
        if (!kind || !database) return nullptr;
        auto table = CreateObject<IStyleNameTable>(kStyleNameTableBoss);
        static_cast<StyleNameTable*>(table.get())->Set(database, *kind);
        return table;
    }

private:
    static ErrorCode ReadChoice(IScriptRequestData* request, ScriptID property, FormatStyleKind kind,
                                StyleChoice& choice) {
        const auto errors = UtilsBoss::QueryUtils<IScriptErrorUtils>();
        ScriptData value;
        if (request->ExtractRequestData(property, value) != kSuccess) {
            return errors->SetMissingPropertyErrorData(request, property);
        }
        if (UtilsBoss::QueryUtils<IScriptUtils>()->IsNothing(value)) return kSuccess;
        const ResourceKind resourceKind =
            kind == kCharStyleKind ? ResourceKind::kCharacterStyle : ResourceKind::kParagraphStyle;
        ZQString name;
        InterfacePtr<IScript> object;
        if (value.GetString(&name) == kSuccess) {
            if (name.empty()) return kSuccess;
            const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(choice.database);
            choice.style = workspace ? workspace->Find(resourceKind, name) : kInvalidUID;
        } else if (value.GetObject(&object) == kSuccess && object) {
            const InterfacePtr<IResource> resource(object);
            if (resource && resource->GetKind() == resourceKind) {
                choice.style = GetUID(object);
                choice.database = GetDataBase(object);
            }
        }
        if (!choice.style)
            return errors->SetInvalidPropertyErrorData(request, property, kInvalidPropertyParameterError);
        return kSuccess;
    }
};

const BossTable kBosses{
    {kUtilsBoss, {Host<StylePropertyUtils>()}},
    {kStyleNameTableBoss, {Host<StyleNameTable>()}},
};

}  // namespace
}  // namespace standin
