#include "IFindChangeOptions.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Session.h"
#include "host/script/CScriptProvider.h"
#include "host/script/ITextScriptUtils.h"
#include "plugins/FactoryRecord.h"
#include "scripting/FindChangeScriptingUtils.h"
#include "search/GlyphFonts.h"

// The find and change methods of the text, GREP, glyph and transliterate modes: one provider for each mode, over one
// handler that walks the text of the method's target.

namespace FindChangeScripting {
namespace {

using namespace FindChangeScript;

/// A glyph that scripts of newer versions may search for without a font to test it against.
constexpr GlyphID kUntestedFindGlyph = -2;

enum class Prechecks { kFindCriteria, kGlyphs };

/// One provider: its mode and methods, and what it checks before it searches. The columns: the search mode, the find
/// and the change method, the checks.
struct TextMethodRow {
    FindChangeSearchMode mode;
    ScriptID findMethod;
    ScriptID changeMethod;
    Prechecks prechecks;
};

constexpr TextMethodRow kTextRow{kTextSearchMode, kFindTextMethod, kChangeTextMethod, Prechecks::kFindCriteria};
constexpr TextMethodRow kGrepRow{kGrepSearchMode, kFindGrepMethod, kChangeGrepMethod, Prechecks::kFindCriteria};
constexpr TextMethodRow kGlyphRow{kGlyphSearchMode, kFindGlyphMethod, kChangeGlyphMethod, Prechecks::kGlyphs};
constexpr TextMethodRow kTransliterateRow{kTransliterateSearchMode, kFindTransliterateMethod,
                                          kChangeTransliterateMethod, Prechecks::kFindCriteria};

enum class Side { kFind, kChange };

/// The glyph of one side against its font. Older scripts may not name the glyph one past the font's last either.
ErrorCode CheckGlyph(IScriptRequestData* request, IDataBase* database, IFindChangeOptions* options, Side side) {
    const bool isFind = side == Side::kFind;
    const InterfacePtr<IZQFont> font =
        FindChangeStriderUtils::QueryFont(database, options, isFind ? kFindSide : kChangeSide);
    const GlyphID glyph = isFind ? options->GetFindGlyphID() : options->GetChangeGlyphID();
    const bool isNewer = request->GetRequestContext().GetVersion() >= kTavo4ScriptVersion;
    if (isFind && isNewer && glyph == kUntestedFindGlyph) return kSuccess;
    if (!font) return isFind ? kFindGlyphFontNotFoundError : kChangeGlyphFontNotFoundError;
    const bool isBeyondFont = (!isFind || !isNewer) && glyph == font->GetGlyphCount();
    if (!font->HasGlyph(glyph) || isBeyondFont) return isFind ? kFindGlyphNotInFontError : kChangeGlyphNotInFontError;
    return kSuccess;
}

ErrorCode CheckGlyphs(IScriptRequestData* request, IScript* parent, Side side) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    IDataBase* database = parent ? parent->GetDataBase(request->GetRequestContext()) : nullptr;
    if (!options || !database) return kFailure;
    if (const ErrorCode error = CheckGlyph(request, database, options, Side::kFind); error != kSuccess) return error;
    return side == Side::kChange ? CheckGlyph(request, database, options, Side::kChange) : kSuccess;
}

/// Without criteria a find has nothing to find, and a change has nothing to do.
ErrorCode CheckCriteria(const TextMethodRow& row, Side side) {
    const auto options = QuerySessionPreferences<IFindChangeOptions>();
    if (!options) return kFailure;
    if (options->HasFindCriteria(nullptr, row.mode)) return kSuccess;
    return side == Side::kFind ? kFindChangeNothingToFindError : kFailure;
}

ErrorCode RunTextMethod(const TextMethodRow& row, Side side, IScriptRequestData* request, IScript* parent) {
    const ErrorCode checked =
        row.prechecks == Prechecks::kGlyphs ? CheckGlyphs(request, parent, side) : CheckCriteria(row, side);
    if (checked != kSuccess) return checked;

    const ScriptSearchMark searching;
    if (side == Side::kFind) UtilsBoss::QueryUtils<ITextScriptUtils>()->PrepareForSearch(parent);
    if (const ErrorCode error = SetSearchModeByCommand(row.mode); error != kSuccess) return error;

    ErrorCode error = kSuccess;
    const InterfacePtr<ITextStriderScope> scope = CreateScopeFromScriptTarget(request, parent, &error);
    if (error != kSuccess) return error;
    if (!scope) return AppendObjectList(parent, request, {});
    return side == Side::kFind ? RunScriptFindAll(parent, request, scope) : RunScriptChangeAll(parent, request, scope);
}

template <const TextMethodRow& kRow>
class TextMethodScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* parent) override {
        if (method == kRow.changeMethod) return RunTextMethod(kRow, Side::kChange, request, parent);
        if (method == kRow.findMethod) return RunTextMethod(kRow, Side::kFind, request, parent);
        return CScriptProvider::HandleMethod(method, request, parent);
    }
};

}  // namespace

using FindChangeTextScriptProvider = TextMethodScriptProvider<kTextRow>;
using FindChangeGrepScriptProvider = TextMethodScriptProvider<kGrepRow>;
using FindChangeGlyphScriptProvider = TextMethodScriptProvider<kGlyphRow>;
using FindChangeTransliterateScriptProvider = TextMethodScriptProvider<kTransliterateRow>;

namespace {

const Factory<FindChangeTextScriptProvider> kTextFactory(kFindChangeTextScriptProviderImpl);
const Factory<FindChangeGrepScriptProvider> kGrepFactory(kFindChangeGrepScriptProviderImpl);
const Factory<FindChangeGlyphScriptProvider> kGlyphFactory(kFindChangeGlyphScriptProviderImpl);
const Factory<FindChangeTransliterateScriptProvider> kTransliterateFactory(kFindChangeTransliterateScriptProviderImpl);

}  // namespace
}  // namespace FindChangeScripting
