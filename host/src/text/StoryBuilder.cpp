/*
 * Turns a description of a story into the stored form and back. Builder lays all threads into one
 * text, the main thread first and then those of the items, and collects a run table for each layer
 * of format; only when the text is complete does it make the store, the points and the item
 * objects. The readers walk a thread from item to item and describe its runs. ReadThread gives the
 * pieces in the form that AppendThread takes, including an empty last piece for the format of a
 * closing U+000D.
 */
#include "text/StoryBuilder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "host/attribute/Resources.h"
#include "host/command/UndoLog.h"
#include "host/core/ObjectModel.h"
#include "host/core/StringUtils.h"
#include "text/ItemObjects.h"
#include "text/StoryEditor.h"

namespace standin {
namespace {

WideString AnchorText(const ItemContent& item) {
    if (item.kind == kTableBoss) {
        // A table takes one character for each row: 6 threads in 3 columns make 2 rows, so one
        // kTextChar_Table and one kTextChar_TableContinued. There must be at least one full row.
        const size_t rows = item.threads.size() / item.columns;
        return kTextChar_Table + WideString(rows - 1, kTextChar_TableContinued);
    }
    if (item.kind == kFootnoteBoss || item.kind == kEndnoteAnchorBoss) return {kTextChar_FootnoteMarker};
    if (item.kind == kInlineAnchorBoss) return {kTextChar_AnchoredObject};
    if (item.kind == kTextVariableBoss) return {kTextChar_ObjectMarker};
    return {kTextChar_ZeroWidthNoBreakSpace};
}

/// Where the first paragraph of `text` ends. Blocks without a U+000D are passed over whole, in loops without branches
/// that the compiler makes vector instructions.
size_t FindReturn(WideStringView text) {
    constexpr size_t kBlock = 32;
    size_t at = 0;
    for (; text.size() - at >= kBlock; at += kBlock) {
        std::array<UTF32TextChar, kBlock> block;
        std::memcpy(block.data(), text.data() + at, sizeof block);
        uint32_t returns = 0;
        for (const UTF32TextChar c : block) returns |= static_cast<uint32_t>(c == kTextChar_CR);
        if (returns != 0) break;
    }
    // Starts at the block that stopped the loop or at the remainder shorter than a block. For a
    // U+000D at 40, the block from 0 is passed over and the search starts at 32.
    return text.find(kTextChar_CR, at);
}

// Serves for one story: both ways of building move the collected text and runs out of it. It
// points into the given content instead of copying it, so the content must outlive the call.
class Builder {
public:
    explicit Builder(Story& story) : fStory(story) {}

    void Build(const ThreadContent& main) {
        const TextIndex mainReturn = AppendThread(main);
        // The list grows meanwhile, by the items nested in these, so it is walked by index.
        // NOLINTNEXTLINE(modernize-loop-convert): AppendThread appends to fItems, which moves its elements.
        for (size_t i = 0; i < fItems.size(); ++i) {
            for (const ThreadContent& thread : fItems[i].content->threads) {
                // Kept in a variable because AppendThread may move the elements of fItems;
                // fItems[i] is looked up again only afterwards.
                const TextIndex closingReturn = AppendThread(thread);
                fItems[i].closingReturns.push_back(closingReturn);
            }
        }
        // The points that StickTo adds belong to the store, so the store has to be filled before
        // the main thread and the items get theirs.
        fStory.store = TextStore(std::move(fText), std::move(fRuns));
        fStory.items.SetMainThread(StickTo(mainReturn));
        for (const PlacedItem& item : fItems) CreateItem(item);
    }

    // Takes runs in ascending order that do not overlap, and uses only their character formats. In
    // 10 characters with one run from 3 to 5, 3 plain characters, 2 formatted ones and 6 plain
    // ones are appended, the last being the closing U+000D.
    void BuildPlain(GapBuffer::Storage text, const std::vector<FormatRun>& formats) {
        TextIndex plainStart = 0;
        for (const FormatRun& run : formats) {
            AppendCharacterRuns(run.range.start - plainStart, {});
            AppendCharacterRuns(run.range.Length(), Intern(run.format));
            plainStart = run.range.end;
        }
        text.push_back(kTextChar_CR);
        AppendCharacterRuns(Length(text) - plainStart, {});
        // All paragraphs have number 0, the root style without overrides, so the text need not be
        // searched for their ends.
        for (const Layer layer : {kParagraphStyle, kParagraphOverrides}) fRuns[layer].Append(Length(text), 0);
        fStory.store = TextStore(std::move(text), std::move(fRuns));
        fStory.items.SetMainThread(StickTo(fStory.store.Length() - 1));
    }

private:
    struct PlacedItem {
        const ItemContent* content;
        RangeData anchor;
        std::vector<TextIndex> closingReturns;
    };

    /// Answers with the position of its closing U+000D.
    TextIndex AppendThread(const ThreadContent& thread) {
        Format closingFormat{};
        for (const ContentPiece& piece : thread) {
            const Format format = Intern(piece.format);
            const TextIndex start = Length(fText);
            if (piece.item) {
                AppendText(AnchorText(*piece.item), format);
                fItems.push_back({&*piece.item, {start, Length(fText)}});
            } else {
                AppendText(piece.text, format);
            }
            // A last piece without text passes its format to the closing U+000D; after a piece
            // with text, that character is plain.
            closingFormat = Length(fText) == start ? format : Format{};
        }
        AppendText({&kTextChar_CR, 1}, closingFormat);
        return Length(fText) - 1;
    }

    void AppendCharacterRuns(int32_t length, const Format& format) {
        for (const Layer layer : {kCharacterStyle, kCharacterOverrides}) fRuns[layer].Append(length, format[layer]);
    }

    void AppendText(WideStringView text, const Format& format) {
        AppendCharacterRuns(Length(text), format);
        // Room that is never written to takes no memory, and spares a growing story the copy.
        if (fText.size() + text.size() > fText.capacity()) fText.reserve(2 * (fText.size() + text.size()));
        // Runs once even for empty text, so that an empty piece can still format its paragraph.
        do {
            // The format of a paragraph is gathered from all its pieces and holds for the whole of
            // it: a later style replaces an earlier one, and overrides add up. If "ab" has style 5
            // and "c" after it style 7, all three get 7. Number 0 replaces nothing.
            if (format[kParagraphStyle]) fParagraph[kParagraphStyle] = format[kParagraphStyle];
            fParagraph[kParagraphOverrides] =
                fStory.overrides.Merge(fParagraph[kParagraphOverrides], format[kParagraphOverrides]);
            const size_t paragraphEnd = FindReturn(text);
            // The part includes its U+000D. "a", U+000D, "b" takes two passes, and the second
            // applies the piece's format to the next paragraph; text that ends with U+000D leaves
            // the next one alone.
            const WideStringView part = paragraphEnd == text.npos ? text : text.substr(0, paragraphEnd + 1);
            fText += part;
            text.remove_prefix(part.size());
            if (paragraphEnd != text.npos) EndParagraph();
        } while (!text.empty());
    }

    void EndParagraph() {
        for (const Layer layer : {kParagraphStyle, kParagraphOverrides}) {
            // Paragraph runs are written only here, when the format is final. Since every thread
            // ends with a U+000D, they cover the whole text in the end.
            fRuns[layer].Append(Length(fText) - fParagraphStart, fParagraph[layer]);
        }
        fParagraphStart = Length(fText);
        fParagraph = {};
    }

    Format Intern(const TextFormat& format) {
        // A description mixes both kinds of overrides in one list, but the layers keep them apart.
        const OverridesByStrand overrides(format.attributes);
        return {fStory.NumberOf(StyleStrand::kCharacter, format.characterStyle),
                fStory.overrides.Intern(overrides.character),
                fStory.NumberOf(StyleStrand::kParagraph, format.paragraphStyle),
                fStory.overrides.Intern(overrides.paragraph)};
    }

    void CreateItem(const PlacedItem& placed) {
        const ItemContent& content = *placed.content;
        // Content that names a UID keeps it; other items get a new one of their kind.
        const UID uid = content.uid ? content.uid : fStory.ref.GetDataBase()->NewUID(content.kind);
        Item item{content.kind, uid, StickTo(placed.anchor.start), placed.anchor.Length()};
        for (const TextIndex closingReturn : placed.closingReturns) item.threads.push_back({StickTo(closingReturn)});
        // The object keeps the address of the item it is given, so it must get the one that Append
        // returns and not the local one.
        SetUpItemObject(fStory, fStory.items.Append(std::move(item)), content);
    }

    // With this gravity, text inserted right before the character pushes the point along with it.
    PointID StickTo(TextIndex character) { return fStory.store.Points().Add(character, Gravity::kFollowing); }

    Story& fStory;
    GapBuffer::Storage fText;
    RunTables fRuns;
    std::vector<PlacedItem> fItems;
    TextIndex fParagraphStart = 0;
    Format fParagraph{};
};

TextFormat Describe(const Story& story, const Format& format) {
    // Number 0 stays UID 0 instead of becoming the root style's UID. NumberOf makes 0 of either,
    // so the description can be built again.
    TextFormat described{UID(format[kCharacterStyle]), UID(format[kParagraphStyle]),
                         story.overrides.Get(format[kParagraphOverrides])};
    // Applied on top of the paragraph's overrides; OverridesByStrand parts the two again when the
    // description is interned.
    described.attributes.ApplyAttributes(story.overrides.Get(format[kCharacterOverrides]));
    return described;
}

std::vector<FormatRun> ReadRuns(const Story& story, RangeData range) {
    std::vector<FormatRun> runs;
    for (TextIndex position = range.start; position < range.end; position = runs.back().range.end) {
        const TextStore::FormatRun run = story.store.FindFormatRun(position);
        // The first and last runs are cut to the range: a run from 2 to 9, read for 4 to 7,
        // becomes 4 to 7.
        runs.push_back({{position, std::min(run.range.end, range.end)}, Describe(story, run.format)});
    }
    return runs;
}

/// Calls `readText(range)` for the stretches of the thread between its items, and `readItem(item)` for each item, in
/// their order; the closing U+000D is left out.
template <class TextReader, class ItemReader>
void WalkThread(const Story& story, const Thread& thread, TextReader readText, ItemReader readItem) {
    const RangeData range = story.items.RangeOf(thread);
    TextIndex position = range.start;
    for (const Item* item : story.items.ItemsIn(range)) {
        const RangeData anchor = story.items.AnchorRangeOf(*item);
        // The stretch is empty between neighbouring items or before an item at the start; ReadRuns
        // makes no run of it.
        readText(RangeData{position, anchor.start});
        readItem(*item);
        position = anchor.end;
    }
    readText(RangeData{position, range.end - 1});
}

ThreadContent ReadThread(const Story& story, const Thread& thread, bool copiesText) {
    ThreadContent content;
    const auto readText = [&](RangeData range) {
        // Without copying, a piece still has its format and its range, but no text.
        for (FormatRun& run : ReadRuns(story, range)) {
            content.push_back({copiesText ? story.store.Copy(run.range) : WideString(), std::move(run.format),
                               std::nullopt, run.range});
        }
    };
    const auto readItem = [&](const Item& item) {
        ItemContent itemContent = ReadItemObject(story, item);
        // Goes down into nested items and keeps the order of the threads, on which the cells of a
        // table depend.
        for (const Thread& inner : item.threads) itemContent.threads.push_back(ReadThread(story, inner, copiesText));
        const TextIndex anchorStart = story.items.AnchorRangeOf(item).start;
        content.push_back({{}, Describe(story, story.store.FindFormatRun(anchorStart).format), std::move(itemContent)});
    };
    WalkThread(story, thread, readText, readItem);
    const TextIndex closingReturn = story.items.RangeOf(thread).end - 1;

    const Format closing = story.store.FindFormatRun(closingReturn).format;
    const bool isAloneInParagraph = story.store.IsParagraphStart(closingReturn);
    // A paragraph's format is already on the pieces before its end. The closing U+000D needs a
    // piece of its own only for a character format, or when nothing else in the paragraph could
    // carry the format.
    if (closing[kCharacterStyle] || closing[kCharacterOverrides] || (isAloneInParagraph && closing != Format{})) {
        content.push_back({{}, Describe(story, closing)});
    }
    return content;
}

/// A new story without text; none if the database has no workspace.
InterfacePtr<Story> NewStory(IDataBase* database) {
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    // Without a workspace no UID is made, and the return below also keeps the null workspace from
    // being used.
    InterfacePtr<Story> story(database, workspace ? database->NewUID(kTextStoryBoss) : kInvalidUID);
    if (!story) return story;
    story->ref = GetUIDRef(story);
    story->rootCharacterStyle = workspace->GetRootStyle(ResourceKind::kCharacterStyle);
    story->rootParagraphStyle = workspace->GetRootStyle(ResourceKind::kParagraphStyle);
    story->AdvanceRevision();
    return story;
}

}  // namespace

UIDRef CreateStory(IDataBase* database, const StoryContent& content) {
    const InterfacePtr<Story> story = NewStory(database);
    if (!story) return kInvalidUIDRef;
    story->isLocked = content.isLocked;
    story->isEndnoteStory = content.isEndnoteStory;
    Builder(*story).Build(content.main);
    return story->ref;
}

UIDRef CreateStory(IDataBase* database, GapBuffer::Storage text, const std::vector<FormatRun>& formats) {
    const InterfacePtr<Story> story = NewStory(database);
    if (!story) return kInvalidUIDRef;
    Builder(*story).BuildPlain(std::move(text), formats);
    return story->ref;
}

namespace {

StoryContent ReadStory(const UIDRef& ref, bool copiesText) {
    const InterfacePtr<Story> story(ref);
    if (!story) return {};
    return {ReadThread(*story, story->items.MainThread(), copiesText), story->isLocked, story->isEndnoteStory};
}

}  // namespace

StoryContent ReadStory(const UIDRef& ref) {
    return ReadStory(ref, true);
}

StoryContent ReadStoryOutline(const UIDRef& ref) {
    return ReadStory(ref, false);
}

std::vector<FormatRun> ReadTextRuns(const UIDRef& ref) {
    const InterfacePtr<Story> story(ref);
    std::vector<FormatRun> runs;
    if (!story) return runs;
    const auto readText = [&](RangeData range) {
        // Anchors and the closing U+000D are left out, so the ranges may have gaps between them.
        std::ranges::move(ReadRuns(*story, range), std::back_inserter(runs));
    };
    WalkThread(*story, story->items.MainThread(), readText, [](const Item& /*item*/) {});
    return runs;
}

std::vector<FormatRun> ReadFormatRuns(const UIDRef& ref) {
    const InterfacePtr<Story> story(ref);
    if (!story) return {};
    // Position 0 lies in the main thread, which is built first. Unlike ReadTextRuns, this includes
    // anchors and the closing U+000D.
    return ReadRuns(*story, story->items.ThreadRangeAt(0));
}

std::vector<FormatRun> ReadFormatRuns(const UIDRef& ref, RangeData range) {
    const InterfacePtr<Story> story(ref);
    return story ? ReadRuns(*story, range) : std::vector<FormatRun>();
}

void SetStoryFrames(const UIDRef& ref, const std::vector<TextFrame>& frames) {
    const InterfacePtr<Story> story(ref);
    if (!story) return;
    PointSet& points = story->store.Points();
    // The old points have to be given back, or the set would go on carrying them through each
    // edit.
    for (const Story::Frame& frame : std::exchange(story->frames, {})) points.Remove(frame.end);
    story->frameIndices.clear();

    const TextIndex mainEnd = story->items.ThreadRangeAt(0).end;
    TextIndex end = 0;
    for (const TextFrame& frame : frames) {
        // Ends never go backward or past the main thread: with its end at 30, the ends 10, 7 and
        // 50 become 10, 10 and 30.
        end = std::clamp(frame.range.end, end, mainEnd);
        // Comes before the push, while the length is still the index of the new frame. If an item
        // appears twice, its first index stays.
        story->frameIndices.emplace(frame.item, Length(story->frames));
        story->frames.push_back({frame.item, points.Add(end, Gravity::kFollowing)});
    }
}

void DeleteStoryObjects(const UIDRef& ref) {
    // Fetched before the UID is deleted, because the list of items is read from the story
    // afterwards.
    const InterfacePtr<Story> story(ref);
    if (!story) return;
    ref.GetDataBase()->DeleteUID(ref.GetUID());
    for (const Item* item : story->items.All()) DeleteItemObject(*story, *item);
}

}  // namespace standin
