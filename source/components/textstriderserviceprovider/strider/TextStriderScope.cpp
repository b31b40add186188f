/*
 * Keeps the documents, stories and range lists that text walks run through, and the cursors that
 * mark where each walk stands. A scope is filled under the write lock, in the order document,
 * story, ranges, and documents or stories are removed only while it is unlocked. Cursors refer to
 * their place by slot numbers, so a dropped document leaves a null slot behind instead of shifting
 * the later ones. Lengths are cached per document and recounted when next asked for, which feeds
 * the progress figures of a walk.
 */
#include "strider/TextStriderScope.h"

#include <algorithm>

#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "plugins/FactoryRecord.h"
#include "strider/StoryRangeLists.h"

namespace {

const Factory<TextStriderScope> kFactory(kTextStriderScopeImpl);

/// Whether the last range leads up to the point at which the walk of the first begins, in the same thread. A walk
/// that begins at a thread's start, as at a footnote's or a cell's, only touches the end of the thread before it: were
/// that taken for the wrap point, moving it would carry that thread's end into the first one, and the walk would meet
/// the first one's start, and an empty hit there, once more.
bool Wraps(const FocusList& list, bool backward) {
    if (list.size() < 2) return false;
    const RangeData first = list.front()->GetCurrentRange();
    const RangeData last = list.back()->GetCurrentRange();
    // Example: a forward walk from 50 through text 0-100 lists 50-100 first and 0-50 last, so the
    // last end meets the first start at 50. Backward the list is 0-50, then 50-100, and the
    // opposite ends are compared.
    if (backward ? last.start != first.end : last.end != first.start) return false;
    const InterfacePtr<ITextModel> story(list.front()->GetStory());
    return story && JoinsWithinThread(*story, backward ? first.end : first.start);
}

/// Whether no other range of the list begins between the starts of its first and its last.
bool EndsAreNeighbours(const FocusList& list) {
    // Needs a list with at least one range; Skip calls it after Wraps has found two or more. With
    // first 50-100, last 0-10 and another at 10-50, the start 10 lies between 0 and 50, so the
    // answer is no.
    const RangeList ranges = GetRanges(list);
    const TextIndex low = std::min(ranges.front().start, ranges.back().start);
    const TextIndex high = std::max(ranges.front().start, ranges.back().start);
    return std::ranges::none_of(ranges, [low, high](const RangeData& range) {
        return !range.IsEmpty() && low < range.start && range.start < high;
    });
}

}  // namespace

TextStriderScope::TextStriderScope(IZQUnknown* boss)
    : CZQUnknown(boss),
      fStriderDeleteStoryObserver(CreateObject<IStriderStoryDeleteObserver>(kStriderStoryDeleteObserverBoss)) {
    if (Assert(fStriderDeleteStoryObserver, "Cannot get IID_ISTRIDERSTORYDELETEOBSERVER")) {
        fStriderDeleteStoryObserver->SetScope(this);
    }
}

TextStriderScope::~TextStriderScope() {
    // Null slots were cleared by DropEntry, which has already dealt with their watch.
    for (const auto& entry : fDocuments) {
        if (entry && fStriderDeleteStoryObserver) fStriderDeleteStoryObserver->StopWatching(entry->GetDocument());
    }
}

bool TextStriderScope::Lock(StriderScopeLockType type) {
    // Locks do not nest or count: a second Lock fails even if both are for reading. A caller must
    // therefore remember whether its own Lock succeeded before it calls Unlock.
    if (!Assert(IsUnlocked(), "Attempting to lock an already locked scope")) return false;
    if (!Assert(type == kStriderScopeReadLocked || type == kStriderScopeWriteLocked, "Unrecognized lock type")) {
        return false;
    }
    fLock = type;
    return true;
}

bool TextStriderScope::Unlock() {
    if (!Assert(!IsUnlocked(), "Attempting to unlock an already unlocked scope")) return false;
    // Only a write lock can have added documents, so only its release looks for entries that ended
    // up empty. DropEntry nulls the slot and keeps the vector's size, so the loop can go on
    // counting upwards.
    if (std::exchange(fLock, kStriderScopeUnlocked) == kStriderScopeWriteLocked) {
        for (int32_t index = 0; index < Length(fDocuments); ++index) {
            if (fDocuments[index] && fDocuments[index]->IsEmpty()) DropEntry(index);
        }
    }
    return true;
}

bool TextStriderScope::IsWriteLocked() const {
    return Assert(fLock == kStriderScopeWriteLocked, "Scope not locked for write");
}

bool TextStriderScope::IsEmpty() const {
    // Counts live entries, not slots: a scope whose documents were all dropped is empty although
    // fDocuments still has elements.
    return std::ranges::none_of(fDocuments, &InterfacePtr<DocTextStriderScope>::get);
}

void TextStriderScope::AddDocument(const UIDRef& document) {
    if (!IsWriteLocked() || !Assert(document, "Invalid doc to Add")) return;
    auto entry = CreateObject<DocTextStriderScope>(kDocTextStriderScopeBoss);
    if (!Assert(entry, "Cannot get IID_IDOCTEXTSTRIDERSCOPE")) return;
    // The entry learns its slot number, which is the size before push_back: 0 for the first
    // document. It stays right because slots are not reused or shifted.
    entry->Bind(this, document, Length(fDocuments));
    fDocuments.push_back(std::move(entry));
    // Gives the new slot its element in fLengths, which the length sums index by document.
    ForgetLengthOf(Length(fDocuments) - 1);
    if (Assert(fStriderDeleteStoryObserver, "No fStriderDeleteStoryObserver")) {
        fStriderDeleteStoryObserver->Watch(document);
    }
}

void TextStriderScope::AddStory(UID story) {
    if (!IsWriteLocked() || !Assert(story, "Invalid Story to Add")) return;
    // Stories go to the last slot only. If that one has been dropped this fails, even when earlier
    // documents are still held.
    DocTextStriderScope* entry = GetLastEntry();
    if (!Assert(entry, "Must have added a document before attempting to add a story!")) return;
    // A UID means something only within a database, so it is paired with that of the document
    // added last.
    if (!Assert(UIDRef(entry->GetDocument().GetDataBase(), story).ExistsInDB(), "Story not part of doc last added")) {
        return;
    }
    entry->AddStory(story);
}

void TextStriderScope::AddRanges(const RangeList& ranges) {
    if (!IsWriteLocked() || ranges.empty()) return;
    DocTextStriderScope* entry = GetLastEntry();
    if (!Assert(entry, "Must have added a document before attempting to add a range!")) return;
    if (!Assert(!entry->GetStories().empty(), "Must have added a story before attempting to add a range!")) return;
    entry->AddRanges(ranges);
}

bool TextStriderScope::RemoveDocument(const UIDRef& document) {
    if (!Assert(IsUnlocked(), "Trying to remove a doc while strider scope is locked")) return false;
    if (!Assert(document, "Invalid Doc to remove") || IsEmpty()) return false;
    for (int32_t index = 0; index < Length(fDocuments); ++index) {
        // The loop does not stop at the first match, because AddDocument lets the same document in
        // more than once. The answer is true even if nothing matched.
        if (GetDocumentAt({index}) == document) DropEntry(index);
    }
    return true;
}

bool TextStriderScope::RemoveStory(const UIDRef& document, UID story) {
    if (!Assert(IsUnlocked(), "Trying to remove a story while strider scope is locked")) return false;
    if (!Assert(document && story, "Invalid story to remove") || IsEmpty()) return false;
    for (int32_t index = 0; index < Length(fDocuments); ++index) {
        if (GetDocumentAt({index}) != document) continue;
        DocTextStriderScope& entry = *fDocuments[index];
        for (int32_t slot = 0; slot < Length(entry.GetStories()); ++slot) {
            if (entry.GetStories()[slot].story != story) continue;
            // Cursors name their story by slot number, so they are moved on before the slot's
            // story is taken away.
            EvictCursors(index, slot);
            entry.RemoveStoryAt(slot);
        }
        // DropEntry can release the object that the reference above points to, so nothing may use
        // it after this line.
        if (entry.IsEmpty()) DropEntry(index);
    }
    return true;
}

void TextStriderScope::DropEntry(int32_t index) {
    EvictCursors(index, std::nullopt);
    // The temporary pointer keeps the entry alive until its document has been copied. From here on
    // the slot is null, so the test for other holders below cannot find this entry.
    const UIDRef document = std::exchange(fDocuments[index], nullptr)->GetDocument();
    ForgetLengthOf(index);
    const bool isStillHeld = std::ranges::any_of(
        fDocuments, [&document](const auto& entry) { return entry && entry->GetDocument() == document; });
    // The watch belongs to the document, not the entry, so it ends only when no other slot holds
    // the same document.
    if (!isStillHeld && fStriderDeleteStoryObserver) fStriderDeleteStoryObserver->StopWatching(document);
}

/// Moves the cursors that stand in the story, or without one anywhere in the document, on to what follows.
void TextStriderScope::EvictCursors(int32_t document, std::optional<int32_t> story) const {
    for (const auto& cursor : fCursors) {
        if (!cursor || cursor->GetPlace().document != document) continue;
        if (story && cursor->GetPlace().story != *story) continue;
        // The old index belonged to the text being left. EnterStory leaves an invalid position as
        // it is, so it stays invalid until one is set explicitly.
        cursor->SetPosition(kInvalidTextIndex);
        // Example: when story slot 2 of document 1 goes, the search starts at slot 3 of document 1
        // and runs on into document 2. When the whole document goes, it starts at document 2.
        cursor->MoveTo(story ? FindStoryFrom(document, *story + 1) : FindStoryFrom(document + 1, 0));
    }
}

void TextStriderScope::ForgetLengthOf(int32_t document) {
    if (document >= Length(fLengths)) fLengths.resize(document + 1);
    // The flag lets a document into the queue once between two counts, however often it changes,
    // so its old length is subtracted only once.
    if (std::exchange(fLengths[document].isCounted, false)) fChangedDocuments.push_back(document);
}

void TextStriderScope::CountChangedDocuments() const {
    for (const int32_t index : fChangedDocuments) {
        CountedLength& counted = fLengths[index];
        // Example: with lengths 100, 200 and 50 the total is 350; if document 1 shrinks to 120, it
        // becomes 350 - 200 + 120 = 270. A dropped document counts as 0.
        fTotalLength -= counted.length;
        counted.length = fDocuments[index] ? fDocuments[index]->GetLength() : 0;
        counted.isCounted = true;
        fTotalLength += counted.length;
        // Sums that include the changed document are cut off. For document 1 the first two remain,
        // 0 and 100, since they cover only what lies before it.
        fLengthsBefore.resize(std::min(Length(fLengthsBefore), index + 1));
    }
    fChangedDocuments.clear();
}

int64_t TextStriderScope::GetLengthOfDocuments(int32_t count) const {
    CountChangedDocuments();
    // Element n holds the length of the first n documents, so element 0 is 0. For lengths 100, 120
    // and 50, a count of 2 gives 220. Only missing elements are appended.
    for (int32_t next = Length(fLengthsBefore); next <= count; ++next) {
        fLengthsBefore.push_back(next == 0 ? 0 : fLengthsBefore.back() + fLengths[next - 1].length);
    }
    return fLengthsBefore[count];
}

int64_t TextStriderScope::GetTotalLength() const {
    CountChangedDocuments();
    return fTotalLength;
}

DocTextStriderScope* TextStriderScope::GetEntry(const StriderPlace& place) const {
    // Null stands both for a slot out of range and for a dropped document, so callers need a
    // single test.
    return place.document >= 0 && place.document < Length(fDocuments) ? fDocuments[place.document].get() : nullptr;
}

DocTextStriderScope* TextStriderScope::GetLastEntry() const {
    // With no documents the index is -1, which GetEntry answers with null.
    return GetEntry({Length(fDocuments) - 1});
}

const FocusList* TextStriderScope::GetList(const StriderPlace& place) const {
    const DocTextStriderScope* entry = GetEntry(place);
    return entry ? entry->GetList(place) : nullptr;
}

UIDRef TextStriderScope::GetDocumentAt(const StriderPlace& place) const {
    const DocTextStriderScope* entry = GetEntry(place);
    return entry ? entry->GetDocument() : kInvalidUIDRef;
}

UIDRef TextStriderScope::GetStoryAt(const StriderPlace& place) const {
    if (!GetList(place)) return kInvalidUIDRef;
    return {GetDocumentAt(place).GetDataBase(), GetEntry(place)->GetStories()[place.story].story};
}

StriderPlace TextStriderScope::FindStoryFrom(int32_t document, int32_t story) const {
    // The given story applies to the first document only; each later one is searched from its slot
    // 0. A hit points at the first range of the story's first list.
    for (; document < Length(fDocuments); ++document, story = 0) {
        if (!fDocuments[document]) continue;
        const int32_t found = fDocuments[document]->FindStoryFrom(story);
        if (found != StriderPlace::kNone) return {document, found, 0, 0};
    }
    return {};
}

StriderCursorToken TextStriderScope::NewCursor(StriderCursorToken basedOn) {
    const auto cursor = CreateObject<StriderScopeCursor>(kStriderScopeCursorBoss);
    if (!Assert(cursor, "pCursor")) return {};
    const StriderScopeCursor* original = basedOn ? GetCursor(basedOn, "Invalid arg basedOn") : nullptr;

    fCursors.push_back(cursor);
    // Tokens are slot numbers plus one: the first cursor sits in slot 0 and has token 1, so
    // lookups subtract 1.
    const StriderCursorToken token(Length(fCursors));
    // A token that names no live cursor is treated like none at all, and the new cursor begins at
    // the first story in the scope.
    cursor->Bind(this, token, original ? original->GetPlace() : FindStoryFrom(0, 0));
    if (original) cursor->SetPosition(original->GetPosition());
    return token;
}

bool TextStriderScope::ReleaseCursor(StriderCursorToken token) {
    if (!GetCursor(token, "Invalid cursor to release")) return false;
    // The slot is nulled and not used again, so an old token cannot come to mean a different
    // cursor.
    fCursors[token.Get() - 1] = nullptr;
    return true;
}

StriderScopeCursor* TextStriderScope::GetCursor(StriderCursorToken token, std::string_view message) const {
    StriderScopeCursor* cursor = token && token.Get() <= fCursors.size() ? fCursors[token.Get() - 1].get() : nullptr;
    Assert(cursor, message);
    return cursor;
}

StriderScopeCursor* TextStriderScope::GetCursorToMove(StriderCursorToken token) const {
    if (!Assert(fLock != kStriderScopeWriteLocked, "Scope locked for write")) return nullptr;
    StriderScopeCursor* cursor = GetCursor(token, "Invalid token");
    // A cursor that was evicted with nothing left to follow stands on no document, and there is no
    // place from which to search onwards.
    return cursor && cursor->GetPlace().document != StriderPlace::kNone ? cursor : nullptr;
}

bool TextStriderScope::HasSingleCursor() const {
    // Released cursors are null and do not count. The reload methods ask this because a new list
    // would invalidate the range number that another cursor holds.
    return std::ranges::count_if(fCursors, &InterfacePtr<StriderScopeCursor>::get) < 2;
}

UIDRef TextStriderScope::GetCurrentDocument(StriderCursorToken token) const {
    const StriderScopeCursor* cursor = GetCursor(token);
    return cursor ? GetDocumentAt(cursor->GetPlace()) : kInvalidUIDRef;
}

UID TextStriderScope::GetCurrentStory(StriderCursorToken token) const {
    const StriderScopeCursor* cursor = GetCursor(token);
    return cursor ? GetStoryAt(cursor->GetPlace()).GetUID() : kInvalidUID;
}

std::optional<StriderRange> TextStriderScope::QueryCurrentRange(StriderCursorToken token, bool backward) const {
    const StriderScopeCursor* cursor = GetCursor(token);
    const FocusList* list = cursor ? GetList(cursor->GetPlace()) : nullptr;
    if (!list || list->empty()) return std::nullopt;
    const StriderPlace& place = cursor->GetPlace();
    if (!Assert(place.range < Length(*list),
                "(pCursor->fCursorRange >= 0) && (pCursor->fCursorRange < focusList->size())")) {
        return std::nullopt;
    }
    // The direction affects only atWrapStart, which can hold for the first range alone. The
    // preceding length adds the documents before this one to what comes earlier within it: 100 and
    // 30 give 130.
    return StriderRange{
        .range = (*list)[place.range]->GetCurrentRange(),
        .atWrapStart = place.range == 0 && Wraps(*list, backward),
        .precedingLength = GetLengthOfDocuments(place.document) + GetEntry(place)->GetLengthBefore(place),
    };
}

bool TextStriderScope::NextRange(StriderCursorToken token) {
    StriderScopeCursor* cursor = GetCursorToMove(token);
    if (!cursor) return false;
    StriderPlace place = cursor->GetPlace();
    ++place.range;
    // Example: with lists of 2, 0 and 1 ranges, a cursor on the last range of the first list
    // passes over the empty one and lands in the third. Past the last list GetList gives null and
    // the loop ends.
    for (; const FocusList* list = GetList(place); ++place.list, place.range = 0) {
        if (place.range >= Length(*list)) continue;
        cursor->MoveTo(place);
        return true;
    }
    // Only the local copy of the place was advanced, so the search starts from the story the
    // cursor still stands in.
    return NextStory(token);
}

bool TextStriderScope::NextStory(StriderCursorToken token) {
    StriderScopeCursor* cursor = GetCursorToMove(token);
    return cursor && EnterStory(*cursor, FindStoryFrom(cursor->GetPlace().document, cursor->GetPlace().story + 1));
}

bool TextStriderScope::NextDocument(StriderCursorToken token) {
    StriderScopeCursor* cursor = GetCursorToMove(token);
    return cursor && EnterStory(*cursor, FindStoryFrom(cursor->GetPlace().document + 1, 0));
}

bool TextStriderScope::EnterStory(StriderScopeCursor& cursor, const StriderPlace& place) const {
    const FocusList* list = GetList(place);
    // The cursor has not been touched yet, so a failed NextStory or NextDocument leaves it where
    // it was.
    if (!list) return false;
    cursor.MoveTo(place);
    if (cursor.GetPosition() != kInvalidTextIndex) {
        // An index from the previous story would mean nothing here, so a valid one is replaced by
        // the start of the first range. A backward walk sets its own starting position afterwards.
        cursor.SetPosition(list->empty() ? kInvalidTextIndex : list->front()->GetCurrentRange().start);
    }
    return true;
}

bool TextStriderScope::Skip(StriderCursorToken token, int32_t length, bool backward) {
    const StriderScopeCursor* cursor = GetCursor(token);
    const FocusList* list = cursor ? GetList(cursor->GetPlace()) : nullptr;
    if (!list) return false;
    const bool isOnFirstRange = cursor->GetPlace().range == 0;
    if (length == 0) return isOnFirstRange || backward;
    // Only the point where the walk began and will end can be moved, and only while the cursor is
    // on the first range with no other range starting in between.
    if (!isOnFirstRange || !Wraps(*list, backward) || !EndsAreNeighbours(*list)) return false;

    // The two ranges that meet at the wrap point, in text order.
    ITextFocus* before = backward ? list->front() : list->back();
    ITextFocus* behind = backward ? list->back() : list->front();
    RangeData beforeRange = before->GetCurrentRange();
    RangeData behindRange = behind->GetCurrentRange();
    // Example: with 50-100 first and 0-50 last, skipping 10 forward puts the point at 60.
    // Backward, with 0-50 first and 50-100 last, it goes to 40. The sum is made in 64 bits so that
    // it cannot overflow before the check below.
    const int64_t point = int64_t{behindRange.start} + (backward ? -int64_t{length} : length);
    if (point < beforeRange.start || point > behindRange.end) return false;

    // Both ranges get the same point, so no text is lost or covered twice: 0-50 and 50-100 become
    // 0-60 and 60-100. The skipped text is left for the walk's last range, and the combined length
    // stays 100.
    beforeRange.end = behindRange.start = static_cast<TextIndex>(point);
    before->SetRange(beforeRange);
    behind->SetRange(behindRange);
    return true;
}

bool TextStriderScope::ReloadRangeList(StriderCursorToken token) {
    const StriderScopeCursor* cursor = GetCursor(token);
    const FocusList* list = cursor ? GetList(cursor->GetPlace()) : nullptr;
    if (!list || list->empty()) return false;
    const InterfacePtr<ITextModel> model(cursor->GetStory());
    if (!model) return false;

    // Read before ReplaceList, which takes away the list that this start comes from.
    const TextIndex start = list->front()->GetCurrentRange().start;
    const RangeList ranges = HasSingleCursor() ? GetWrapAroundRanges(*model, {{start, start}}, false) : RangeList();
    GetEntry(cursor->GetPlace())->ReplaceList(cursor->GetPlace(), ranges);
    return HasSingleCursor();
}

bool TextStriderScope::ReloadRangeListChecked(StriderCursorToken token) {
    const StriderScopeCursor* cursor = GetCursor(token);
    const FocusList* list = cursor ? GetList(cursor->GetPlace()) : nullptr;
    const InterfacePtr<ITextModel> model(list ? cursor->GetStory() : kInvalidUIDRef);
    if (!model) return false;

    // The last index of the story's first span: for a span of 0-500 it is 499.
    const TextIndex lastPosition = model->GetSpan(0).end - 1;
    const auto holder = std::ranges::find_if(
        *list, [lastPosition](const auto& focus) { return focus->GetCurrentRange().Contains(lastPosition); });
    if (holder == list->end()) return ReloadRangeList(token);
    // The range that holds this index is still ahead of the cursor, so the walk will reach it and
    // the list can stay as it is.
    if (holder - list->begin() > cursor->GetPlace().range) return true;
    if (!HasSingleCursor()) return false;
    // That range is the current one or already behind, so the list is swapped for an empty one;
    // this happens only when no other cursor could be standing in it.
    GetEntry(cursor->GetPlace())->ReplaceList(cursor->GetPlace(), {});
    return true;
}

void TextStriderScope::SetPosition(StriderCursorToken token, TextIndex position) {
    // A token without a live cursor changes nothing here, and GetPosition answers it with
    // kInvalidTextIndex.
    if (StriderScopeCursor* cursor = GetCursor(token, "pCursor")) cursor->SetPosition(position);
}

TextIndex TextStriderScope::GetPosition(StriderCursorToken token) const {
    const StriderScopeCursor* cursor = GetCursor(token, "pCursor");
    return cursor ? cursor->GetPosition() : kInvalidTextIndex;
}

void TextStriderScope::SetClientSelection(StriderCursorToken token, TextIndex start, int32_t length) {
    if (StriderScopeCursor* cursor = GetCursor(token)) cursor->SetClientSelection(start, length);
}

Quillara::TextRange TextStriderScope::GetClientSelection(StriderCursorToken token) const {
    const StriderScopeCursor* cursor = GetCursor(token);
    return cursor ? cursor->GetClientSelection() : Quillara::TextRange();
}

void TextStriderScope::ClearClientFocus(StriderCursorToken token) {
    if (StriderScopeCursor* cursor = GetCursor(token)) cursor->ClearClientFocus();
}

void TextStriderScope::SetWalking(StriderCursorToken token, bool walking) {
    if (StriderScopeCursor* cursor = GetCursor(token)) cursor->SetWalking(walking);
}

void TextStriderScope::ClearClientSelections() {
    // Takes no token because it reaches the cursors of all walks on this scope; released ones have
    // left null slots, which are passed over.
    for (const auto& cursor : fCursors) {
        if (cursor) cursor->ReleaseClientFoci();
    }
}
