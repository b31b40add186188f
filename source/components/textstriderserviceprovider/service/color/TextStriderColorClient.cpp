/*
 * Searches each piece of text that the strider hands over for a colour, and changes the hit it
 * stopped at. A find fills a queue with the attribute pairs that apply to the piece, then works
 * through it, suspending the strider at each hit. The queue and the searched length survive
 * between calls, so the next find carries on behind the last hit. Only when the queue is empty
 * does the strider's position move on. A change uses the remembered hit and the strider's
 * selection, and leaves the queue as it is.
 */
#include <deque>

#include "IFindChangeAction.h"
#include "IFindChangeColorData.h"
#include "ITextStrider.h"
#include "ITextStriderColorClient.h"
#include "TextStriderImplementationIDs.h"
#include "host/attribute/AttributeCatalogue.h"
#include "host/command/CmdUtils.h"
#include "host/core/Assert.h"
#include "host/text/IComposeScanner.h"
#include "host/text/OwnedItems.h"
#include "object/ofc/Swatches.h"
#include "plugins/FactoryRecord.h"
#include "search/ChangeFormatting.h"
#include "service/color/TextColorAttributes.h"

namespace {

enum AttributeKind { kNoAttr, kTableAttr, kTableCellAttr, kTextAttr };

struct AttributeBossPair {
    AttributeKind kind = kNoAttr;
    ColorAttributePair classes;
};

struct TableCell {
    InterfacePtr<ITableModel> table;
    GridAddress address;
};

/// Without a table unless a cell's text begins at `position`.
TableCell FindCellStartingAt(const ITextModel* story, TextIndex position) {
    // If a cell's text begins at 120, position 120 gives the cell and 121 gives none, so a cell is
    // not searched again from further inside its text.
    const std::optional<StoryThread> thread = story->GetStoryThread(position);
    if (!thread || thread->kind != kTableCellBoss || thread->range.start != position) return {};
    InterfacePtr<ITableModel> table(GetDataBase(story), thread->owner);
    const std::optional<GridAddress> address = table ? table->GetCellAt(position) : std::nullopt;
    return address ? TableCell{std::move(table), *address} : TableCell();
}

bool MatchesTint(ZQReal stored, const IFindChangeColorData& data) {
    const ZQReal tint = TintAsPercent(stored);
    switch (data.GetFindTintMode()) {
        case kTintModeNone:
            return true;
        case kTintModeExact:
            return IsSameReal(tint, data.GetFindTint());
        case kTintModeRange:
            // Both bounds are included, with some tolerance for rounding: a range of 20 to 50
            // accepts 20 and 50 themselves.
            return data.GetFindTintLower() - kRealTolerance <= tint && tint <= data.GetFindTintUpper() + kRealTolerance;
    }
    return false;
}

bool UsesColor(const AttributeBossList& attributes, ColorAttributePair pair, IDataBase* database,
               const IFindChangeColorData& data) {
    const UID value = attributes.GetOr(pair.color, kInvalidUID);
    if (!pair.IsOfListMarker()) {
        return IsSameSwatch(data.GetFindColor(), {database, value}) &&
               MatchesTint(attributes.GetOr(pair.partner, kFullTint), data);
    }
    // The marker's colour is looked up in its character style. The call below goes only one level
    // deep, because the pair it passes is a plain fill or stroke. Without a style there is no
    // match.
    const InterfacePtr<IStyleAttributes> style(database, value);
    const bool isStroke = pair.partner == kBulletsStrokeColorAttrBoss || pair.partner == kNumberingStrokeColorAttrBoss;
    const ColorAttributePair inStyle = isStroke ? ColorAttributePair{kTextAttrStrokeColorBoss, kTextAttrStrokeTintBoss}
                                                : ColorAttributePair{kTextAttrFillColorBoss, kTextAttrFillTintBoss};
    return style && UsesColor(style->GetAttributes(), inStyle, database, data);
}

/// Empty when there is nothing to apply.
AttributeBossList BuildChange(ColorAttributePair pair, IDataBase* database, const IFindChangeColorData& data) {
    AttributeBossList change;
    if (pair.IsOfListMarker()) return change;
    // Colour and tint are set independently. If the swatch cannot be resolved and the tint mode is
    // not exact, the change stays empty and nothing is applied.
    if (const UID swatch = ResolveSwatchInDatabase(data.GetChangeColor(), database)) change.Set(pair.color, swatch);
    if (data.GetChangeTintMode() == kTintModeExact) change.Set(pair.partner, data.GetChangeTint());
    return change;
}

void ChangeInText(const ITextModel* story, RangeData hit, const AttributeBossList& change) {
    const SplitAttributes halves = FindChangeStriderUtils::SplitChangeAttributes(&change);
    FindChangeStriderUtils::ApplyChangeAttributes(story, hit, halves, kReplaceConditions);

    // Hidden text is not walked, so it goes with the character that anchors it.
    const OwnedItem owned = InterfacePtr<IOwnedItemStrand>(story)->GetOwnedItem(hit.start);
    const InterfacePtr<IOwnedText> hiddenText(GetDataBase(story), owned.uid);
    if (owned.kind == kHiddenTextBoss && hiddenText) {
        FindChangeStriderUtils::ApplyChangeAttributes(story, hiddenText->GetTextRange(), halves, kReplaceConditions);
    }
}

class TextStriderColorClient final : public CZQUnknown<ITextStriderColorClient> {
public:
    using CZQUnknown::CZQUnknown;

    bool ProcessRange(ITextStrider* strider, const StriderPiece& piece) override {
        const InterfacePtr<IFindChangeAction> action(this);
        const InterfacePtr<IFindChangeColorData> data(this);
        // A client lacking either interface is treated as having no action.
        switch (action && data ? action->GetAction() : kNoAction) {
            case kFindNextAction:
                return Find(*strider, piece, *data);
            case kChangeAction:
                Change(*strider, piece.story, *data);
                return false;
            case kChangeAllAction:
                // The colour search changes all by finding and changing, so there is nothing to do in a piece.
                strider->SetPosition(piece.safeEnd);
                return true;
            case kNoAction:
                return false;
        }
        AssertFailed("Do not known about this action type");
        return false;
    }

    void StoryEnded(ITextStrider* /*strider*/) override { Reset(); }
    // While pairs are queued the current piece is not used up.
    bool CanContinue() const override { return !HasPendingWork(); }

    bool HasPendingWork() const override { return !fQueue.empty(); }
    bool IsTableHit() const override { return fHit.kind == kTableAttr || fHit.kind == kTableCellAttr; }
    GridArea GetGridArea() const override { return fGridArea; }
    ClassID GetFoundAttributeClass() const override {
        // `color` is the same for a marker's fill and stroke, so `partner` is reported instead.
        // The colour search recognises these classes and refuses to change them.
        return fHit.classes.IsOfListMarker() ? fHit.classes.partner : fHit.classes.color;
    }

private:
    void Reset() {
        fQueue.clear();
        fHit = {};
        fFindSwatch = kInvalidUIDRef;
    }

    /// The strider's position stays where the piece began until the queue is used up, so that every find until then is
    /// handed the same piece.
    bool Find(ITextStrider& strider, const StriderPiece& piece, const IFindChangeColorData& data) {
        // A different colour makes the half-used queue worthless: pairs already dropped have not
        // been searched for it. The piece is then searched again from its beginning.
        if (data.GetFindColor() != fFindSwatch) Reset();
        fFindSwatch = data.GetFindColor();
        if (fQueue.empty()) FillQueue(piece);

        for (; !fQueue.empty(); fQueue.pop_front(), fSearchedLength = 0) {
            const bool isText = fQueue.front().kind == kTextAttr;
            const std::optional<RangeData> hit = isText ? SearchForAttributes(piece, data) : SearchTable(piece, data);
            if (!hit) continue;
            fHit = fQueue.front();
            // A table or cell has one value per pair, so the pair is finished after a hit. A text
            // pair stays in front because later runs of the piece may match too. fHit is copied
            // beforehand, as this removes the entry.
            if (!isText) fQueue.pop_front();
            strider.Suspend();
            strider.SetClientSelection(hit->start, hit->Length());
            return false;
        }
        strider.SetPosition(piece.safeEnd);
        return true;
    }

    void FillQueue(const StriderPiece& piece) {
        fSearchedLength = 0;
        if (const TableCell cell = FindCellStartingAt(piece.story, piece.position); cell.table) {
            // Only the cell at the default address brings in the table's own pairs, so these are
            // searched once per table. With the present lists that cell queues 23 + 11 + 21 = 55
            // pairs, any other cell start 32, and other text 21.
            if (cell.address == GridAddress()) Enqueue(kTableAttr, kTableColorPairs);
            Enqueue(kTableCellAttr, kCellColorPairs);
        }
        Enqueue(kTextAttr, kTextColorPairs);
    }

    void Enqueue(AttributeKind kind, std::span<const ColorAttributePair> pairs) {
        for (const ColorAttributePair pair : pairs) fQueue.push_back({kind, pair});
    }

    std::optional<RangeData> SearchTable(const StriderPiece& piece, const IFindChangeColorData& data) {
        // The queue holds only classes, so the cell is looked up again from the piece's position,
        // which has not moved since the queue was filled.
        const auto [table, address] = FindCellStartingAt(piece.story, piece.position);
        if (!table) return std::nullopt;
        const bool isWholeTable = fQueue.front().kind == kTableAttr;
        const AttributeBossList& attributes =
            isWholeTable ? table->GetTableOverrides() : table->GetCellOverrides(address);
        if (!UsesColor(attributes, fQueue.front().classes, GetDataBase(table), data)) return std::nullopt;
        fGridArea = isWholeTable ? table->GetTotalArea() : GridArea::Of(address);
        // The empty range only marks where the cell's text begins; Change finds the table again
        // from it. What is really hit is fGridArea.
        return RangeData{piece.position, piece.position};
    }

    std::optional<RangeData> SearchForAttributes(const StriderPiece& piece, const IFindChangeColorData& data) {
        const InterfacePtr<IComposeScanner> scanner(piece.story);
        if (!Assert(scanner, "SearchForAttributes() -- fail to get IComposeScanner.")) return std::nullopt;
        const ColorAttributePair pair = fQueue.front().classes;
        const ClassID classes[] = {pair.color, pair.partner};
        // A marker's partner is no attribute of the text, so only its style is asked for. For
        // other pairs the tint is asked for as well, since UsesColor reads both from the run.
        const std::span<const ClassID> asked(classes, pair.IsOfListMarker() ? 1 : 2);
        IDataBase* database = GetDataBase(piece.story);

        // Take a piece from 100 to 140 with matching runs at 100–110 and 125–140. The first find
        // returns 100–110 and leaves a length of 10; the second passes over 110–125, returns
        // 125–140 and leaves 40; the third finds nothing left, and the pair is dropped.
        while (piece.position + fSearchedLength < piece.safeEnd) {
            const AttributeRun run = scanner->GetAttributeRun({piece.position + fSearchedLength, piece.safeEnd}, asked,
                                                              ScanDirection::kForward);
            // An empty run would not advance the length, and the loop would never end.
            if (run.range.IsEmpty()) break;
            // Added before the test, so that the next find begins behind a hit and does not return
            // it again.
            fSearchedLength += run.range.Length();
            if (UsesColor(run.attributes, pair, database, data)) return run.range;
        }
        return std::nullopt;
    }

    /// Leaves the hit's state as the data's change state if it applied anything.
    void Change(ITextStrider& strider, const ITextModel* story, IFindChangeColorData& data) const {
        const Quillara::TextRange hit = strider.GetClientSelection();
        // Nothing is applied without a remembered hit, for example after the story has ended, or
        // for a list marker.
        const AttributeBossList change =
            fHit.kind == kNoAttr ? AttributeBossList() : BuildChange(fHit.classes, GetDataBase(story), data);
        if (!change.IsEmpty()) {
            if (IsTableHit()) {
                ChangeInTable(FindCellStartingAt(story, hit.start).table, change);
            } else {
                ChangeInText(story, {hit.start, hit.End()}, change);
            }
            data.SetChangeState(IsTableHit() ? kColorSearchTableHit : kColorSearchTextHit);
        }
        // Suspends even when nothing was applied: the next find resumes only a suspended walk, and
        // otherwise takes the search for finished.
        strider.Suspend();
    }

    void ChangeInTable(ITableModel* table, const AttributeBossList& change) const {
        if (!table) return;
        // A table hit changes the attributes of the table as a whole, a cell hit only those of the
        // cell in fGridArea.
        CmdUtils::ProcessCommand(fHit.kind == kTableAttr ? table->ApplyTableAttributesCmd(change)
                                                         : table->ApplyCellAttributesCmd(fGridArea, change));
    }

    std::deque<AttributeBossPair> fQueue;  // what is still to be searched in the current piece
    int32_t fSearchedLength = 0;           // of the piece, for the queue's first pair
    UIDRef fFindSwatch;                    // that the queue was filled for
    // A copy of the pair that hit, since the queue's entry may be gone by the time of the change.
    AttributeBossPair fHit;
    // Written only by table and cell hits and not cleared by Reset, so it has meaning only while
    // IsTableHit is true.
    GridArea fGridArea;
};

const Factory<TextStriderColorClient> kFactory(kTextStriderColorClientImpl);

}  // namespace
