/*
 * Answers which fonts there are, which faces belong to a family and whether a document uses a
 * family. FontMgr and FontFamily both draw on the process-wide list of installed faces and wrap
 * the chosen entries with CreateFont. FontFamily picks out its faces by name once and then ranks
 * them whenever a style is asked for. UsedFontList looks at the document's styles first and walks
 * through its stories only if no style names the family.
 */
#include <algorithm>
#include <charconv>

#include "attribute/Workspace.h"
#include "core/BossTable.h"
#include "font/InstalledFonts.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/Session.h"
#include "host/font/IFontMgr.h"
#include "host/layout/IDocument.h"
#include "host/text/IComposeScanner.h"
#include "host/text/ITextUtils.h"

namespace standin {
namespace {

class FontMgr final : public CZQUnknown<IFontMgr> {
public:
    using CZQUnknown::CZQUnknown;

    /// The fonts are listed once, so nothing ever changes.
    int32_t GetChangeCounter() const override { return 0; }

    std::vector<InterfacePtr<IZQFont>> QueryFonts() const override {
        std::vector<InterfacePtr<IZQFont>> fonts;
        for (const InstalledFace& face : GetInstalledFaces()) fonts.push_back(CreateFont(face));
        return fonts;
    }

    InterfacePtr<IZQFont> QueryFont(std::string_view postScriptName) const override {
        const std::vector<InstalledFace>& faces = GetInstalledFaces();
        // Several faces can share a PostScript name. The list is sorted by name, path and index,
        // so the one with the lowest path is taken.
        const auto found = std::ranges::find(faces, postScriptName, &InstalledFace::postScriptName);
        return found == faces.end() ? nullptr : CreateFont(*found);
    }
};

bool IsPlain(std::string_view styleName) {
    // An empty name asks for no particular style and so counts as plain.
    return styleName.empty() || UtilsBoss::QueryUtils<ITextUtils>()->IsPlainStyleName(styleName);
}

/// How far the optical size with which a style's name begins, as in "08 Italic", is from that of running text.
int32_t DistanceFromTextSize(const InstalledFace& face) {
    constexpr int32_t kTextSize = 12;
    const ZQString& name = face.styleNames.front();
    uint16_t size = kTextSize;
    // Without leading digits from_chars leaves size alone, so "Bold" has the distance 0, while "08
    // Italic" gives 8 and the distance 4.
    std::from_chars(name.data(), name.data() + name.size(), size);
    return std::abs(size - kTextSize);
}

class FontFamily final : public CZQUnknown<IFontFamily> {
public:
    using CZQUnknown::CZQUnknown;

    std::vector<ZQString> GetStyleNames() const override {
        std::vector<ZQString> names;
        const InstalledFace* plain = FindFace(IsPlain);
        for (const InstalledFace* face : GetFaces()) {
            // The plain face moves to the front and the others keep the order of the list. If no
            // face is plain, nothing moves.
            names.insert(face == plain ? names.begin() : names.end(), face->styleNames.front());
        }
        return names;
    }

    // A plain name finds the family's plain face whatever that is called. Any other name has to
    // match one of a face's style names exactly, or the result is null.
    InterfacePtr<IZQFont> QueryFace(std::string_view styleName) const override {
        const InstalledFace* face =
            IsPlain(styleName) ? FindFace(IsPlain) : FindFace([&](std::string_view name) { return name == styleName; });
        return face ? CreateFont(*face) : nullptr;
    }

private:
    // Collects the faces at the first call, by the name that the family's resource has then. The
    // pointers stay valid because the list of installed faces is not changed once it is built.
    const std::vector<const InstalledFace*>& GetFaces() const {
        if (fFaces) return *fFaces;
        const ZQString& name = InterfacePtr<IResource>(this)->GetName();
        fFaces.emplace();
        for (const InstalledFace& face : GetInstalledFaces()) {
            // Any of a face's family names will do, so a family is also found by a name that is
            // not the proper one.
            if (std::ranges::count(face.familyNames, name) > 0) fFaces->push_back(&face);
        }
        return *fFaces;
    }

    /// A face's proper name counts before its other names.
    template <class IsWanted>
    const InstalledFace* FindFace(IsWanted isWanted) const {
        const auto rank = [&](const InstalledFace* face) {
            // Pairs compare their first part first, and false sorts before true. A face whose
            // proper name matches at distance 4 therefore beats one at distance 0 that matches
            // only by another name.
            return std::pair(!isWanted(face->styleNames.front()), DistanceFromTextSize(*face));
        };
        const InstalledFace* best = nullptr;
        for (const InstalledFace* face : GetFaces()) {
            // The strict comparison lets the earlier face win a tie.
            if (std::ranges::any_of(face->styleNames, isWanted) && (!best || rank(face) < rank(best))) best = face;
        }
        return best;
    }

    mutable std::optional<std::vector<const InstalledFace*>> fFaces;
};

class UsedFontList final : public CZQUnknown<IUsedFontList> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsUsed(UID family) const override {
        return IsUsedByStyle(ResourceKind::kCharacterStyle, family) ||
               IsUsedByStyle(ResourceKind::kParagraphStyle, family) ||
               std::ranges::any_of(InterfacePtr<IStoryList>(this)->GetStories(),
                                   [&](UID story) { return IsUsedByStory(story, family); });
    }

private:
    bool IsUsedByStyle(ResourceKind kind, UID family) const {
        IDataBase* const database = GetDataBase(this);
        return std::ranges::any_of(QueryWorkspaceOf(database)->List(kind), [&](UID style) {
            const InterfacePtr<IStyleAttributes> attributes(database, style);
            // A style that sets no font yields kInvalidUID here, which differs from the UID of a
            // real family.
            return IsSameValue(attributes->GetAttributes().GetOr(kTextAttrFontUIDBoss, kInvalidUID), family);
        });
    }

    bool IsUsedByStory(UID story, UID family) const {
        const InterfacePtr<IComposeScanner> scanner(GetDataBase(this), story);
        const int32_t length = InterfacePtr<ITextModel>(scanner)->TotalLength();
        // One look per format run is enough, as the formatting is the same throughout a run. Each
        // run has to end beyond position for the loop to finish; an empty story is not searched at
        // all.
        for (TextIndex position = 0; position < length; position = scanner->GetFormatRun(position).end) {
            if (IsSameValue(scanner->GetAttributeAt(position, kTextAttrFontUIDBoss), family)) return true;
        }
        return false;
    }
};

// FontFamily asks its own boss for IResource, and UsedFontList asks its own for IStoryList, so
// they work only on bosses that carry those interfaces as well.
const BossTable kBosses{
    {kSessionBoss, {Host<FontMgr>()}},
    {kFontFamilyBoss, {Host<FontFamily>()}},
    {kDocumentBoss, {Host<UsedFontList>()}},
};

}  // namespace
}  // namespace standin
