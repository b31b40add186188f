/*
 * Finds uses of one font and, as the action says, selects the next use, changes the font within
 * the selected text, or goes through the whole piece for a change-all. ProcessRange reads both
 * fonts from the command data on the client's own boss for every piece and builds a FontUses,
 * which finds the runs and works out their new attributes. A single change applies its attribute
 * commands at once, whereas a change-all only records replacements.
 */
#include "IFindFontCmdData.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/text/ITextModelCmds.h"
#include "plugins/FactoryRecord.h"
#include "service/ChangeAllClient.h"
#include "service/FontUses.h"

namespace {

/// An empty hit stands for the U+000D that closes its thread.
RangeData GetRangeToFormat(RangeData hit) {
    // A hit of {3, 7} stays as it is, while an empty hit at 7 becomes {7, 8}.
    return {hit.start, std::max(hit.end, hit.start + 1)};
}

void ApplyList(const ITextModel* story, RangeData range, StyleStrand strand, const AttributeBossList& list) {
    if (list.IsEmpty()) return;
    CmdUtils::ProcessCommand(InterfacePtr<ITextModelCmds>(story)->ApplyAttributesCmd(range, strand, list));
}

/// Finds and replaces a font in text. It only walks forward.
class FindFontClient final : public ChangeAllClient {
public:
    using ChangeAllClient::ChangeAllClient;

    bool ProcessRange(ITextStrider* strider, const StriderPiece& piece) override {
        const InterfacePtr<IFindFontCmdData> data(this);
        if (!Assert(data, "findFontCmdData")) return false;
        const FontUses uses(piece.story, {data->GetFindFontUID(), data->GetFindFontStyle()});
        const FontChoice change{data->GetChangeFontUID(), data->GetChangeFontStyle()};

        switch (GetAction()) {
            case kFindNextAction:
                return FindNext(strider, piece, uses);
            case kChangeAction:
                return ChangeFontAtHit(strider, piece, uses, change);
            case kChangeAllAction:
                return ChangeAllFontsInRange(strider, piece, uses, change);
            // Reached with kNoAction too, so a client must be given its action before the walk.
            default:
                AssertFailed("Do not known about this action type");
                return false;
        }
    }

private:
    static bool FindNext(ITextStrider* strider, const StriderPiece& piece, const FontUses& uses) {
        const std::optional<AttributeRun> hit = uses.FindFontInRange({piece.position, piece.safeEnd});
        if (!hit) return SkipRest(strider, piece);
        // The next find starts where this hit ends: with a hit of {5, 9} in a piece that ends at
        // 20, it searches {9, 20}.
        strider->SetPosition(hit->range.end);
        strider->Suspend();
        strider->SetClientSelection(hit->range.start, hit->range.Length());
        return false;
    }

    static bool ChangeFontAtHit(ITextStrider* strider, const StriderPiece& piece, const FontUses& uses,
                                const FontChoice& change) {
        // Without a selection nothing is changed and the position stays, but the walk is suspended
        // all the same.
        if (const Quillara::TextRange selection = strider->GetClientSelection(); selection.story) {
            if (!IsLocked(piece.story)) ChangeRuns(piece, {selection.start, selection.End()}, uses, change);
            // A locked story is left unchanged, yet the walk still moves behind the selection. The
            // position is kept within the piece: a selection that ends at 25 in a piece that ends
            // at 20 gives 20.
            strider->SetPosition(std::min(selection.End(), piece.safeEnd));
        }
        strider->Suspend();
        return false;
    }

    /// The hit is looked at anew, since it may have been formatted after it was found.
    static void ChangeRuns(const StriderPiece& piece, RangeData rest, const FontUses& uses, const FontChoice& change) {
        // All runs are gathered before the first command is processed, because the commands change
        // the very attributes that the search reads.
        std::vector<AttributeRun> runs;
        // NOLINTBEGIN(bugprone-unchecked-optional-access): the while condition checks it.
        while (std::optional<AttributeRun> run = uses.FindFontInRange(rest)) {
            // The end is read from the stored run, since the found one has been moved from. With
            // {10, 25} left and a run of {12, 15}, the search goes on in {15, 25}.
            rest.start = runs.emplace_back(std::move(*run)).range.end;
            // An empty run does not move rest.start past itself, so the loop could find it again
            // without end.
            if (runs.back().range.IsEmpty()) break;
        }
        // NOLINTEND(bugprone-unchecked-optional-access)
        for (const AttributeRun& run : runs) {
            const FontChangeLists lists = uses.BuildFontChangeLists(run.attributes, change);
            ApplyList(piece.story, GetRangeToFormat(run.range), StyleStrand::kParagraph, lists.paragraph);
            ApplyList(piece.story, GetRangeToFormat(run.range), StyleStrand::kCharacter, lists.character);
        }
    }

    bool ChangeAllFontsInRange(ITextStrider* strider, const StriderPiece& piece, const FontUses& uses,
                               const FontChoice& change) {
        if (IsLocked(piece.story)) return SkipRest(strider, piece);
        if (!BeginPiece(piece)) return false;
        for (TextIndex position = piece.position;;) {
            // A search stopped here gives up the whole change-all, as the text client does for a
            // script.
            if (!SearchHasReached(position)) return TakeBackEverything();
            const std::optional<AttributeRun> hit = uses.FindFontInRange({position, piece.safeEnd});
            if (!hit) break;
            if (uses.IsChangeable(hit->attributes)) Record(RecordOf(piece.story), *hit, uses, change);
            CountHit();
            // As in ChangeRuns, an empty hit would not advance the position.
            if (hit->range.IsEmpty()) break;
            position = hit->range.end;
        }
        return EndPiece(strider, piece);
    }

    static void Record(IReplaceAllTextData& record, const AttributeRun& hit, const FontUses& uses,
                       const FontChoice& change) {
        FontChangeLists lists = uses.BuildFontChangeLists(hit.attributes, change);
        // Both lists are set for every recorded hit, even when empty, so that no attributes of the
        // previous hit are still in place when this one is added.
        record.SetChangeParaAttributes(std::make_shared<const AttributeBossList>(std::move(lists.paragraph)));
        record.SetChangeCharAttributes(std::make_shared<const AttributeBossList>(std::move(lists.character)));
        record.AddReplacement(hit.range.start, GetRangeToFormat(hit.range).Length());
    }
};

const Factory<FindFontClient> kFactory(kFindFontClientImpl);

}  // namespace
