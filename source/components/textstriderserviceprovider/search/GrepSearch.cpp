#include "search/GrepSearch.h"

#include <algorithm>

#include "FindChangeErrors.h"
#include "host/core/Assert.h"
#include "host/core/ErrorUtils.h"
#include "host/core/ObjectModel.h"
#include "host/text/IComposeScanner.h"
#include "search/BacktrackingBound.h"
#include "search/SearchExpressionGenerator.h"

namespace {

using Character = RegularExpression::Character;

/// One run of the engine covers two chunks, and the next begins at the second of them. That bounds its work, and yet
/// every match shorter than a chunk lies whole within some run.
constexpr int32_t kChunkLength = 20000;

/// What the engine is shown for a paragraph end.
constexpr Character kEngineParagraphEnd = '\f';

/// Where a search begins. Behind an empty hit it begins at the same place, where only a longer match may then stand.
struct Start {
    TextIndex from = 0;
    TextIndex refusedEmptyAt = kInvalidTextIndex;

    static Start Behind(RangeData hit) {
        return {.from = hit.end, .refusedEmptyAt = hit.IsEmpty() ? hit.end : kInvalidTextIndex};
    }
};

/// One hit of a backward search's chain, with where the forward search behind it begins.
struct Link {
    RangeData hit;  ///< nothing for the first link, which begins at the start of the range
    Start behind;
};

/// Where a backward search stood last, so that the next one can tell whether it goes on from there.
struct BackwardStep {
    const ITextModel* story = nullptr;
    RangeData hit;
    TextIndex refusedEmptyAt = kInvalidTextIndex;
    /// An empty hit at the same place came just before it, as where a lazy repeat first matches nothing.
    bool followsEmptyHit = false;
};

/// What a thread has learnt about one revision of a story for one expression. It outlasts the searchers, since "find
/// next" makes one for each hit.
struct SearchMemory {
    uint64_t revision = 0;
    std::shared_ptr<const GrepExpression> expression;
    GrepTextWindow window;
    PrefilterText mirror;  ///< of the window, for the prefilter

    /// The paragraphs in which the engine gave up, each with where the search that met it began and the message, so
    /// that a request that searches it once more to name it is refused at once.
    struct Refusal {
        TextIndex from = 0;
        RangeData paragraph;
        ZQString message;
    };
    std::vector<Refusal> refusals;

    /// The hits, one after another from its start, of the range that a backward search began with.
    std::vector<Link> chain;
    RangeData chainRange;
    /// It outlasts an edit, which is what a change does to the hit that it stood at.
    std::optional<BackwardStep> lastBackward;
    GrepCaptures lastLinkCaptures;

    // Of the last match. They are kept so that their memory is used again.
    std::vector<RegularExpression::Group> groups;
    GrepCaptures captures;
};

SearchMemory& GetThreadSearchMemory() {
    // Per thread, as search/PerThreadCaches.h says.
    thread_local SearchMemory memory;
    return memory;
}

/// The first place where a match can begin. Testing two characters at once keeps the loop's branch predictable.
const Character* SkipToPrefix(const Character* begin, const Character* end, WideStringView prefix) {
    if (prefix.empty()) return begin;
    const auto first = static_cast<Character>(prefix.front());
    const auto last = static_cast<Character>(prefix.back());
    const auto reach = std::ssize(prefix) - 1;
    for (; end - begin > reach; ++begin) {
        if (((begin[0] ^ first) | (begin[reach] ^ last)) == 0) return begin;
    }
    return end;
}

}  // namespace

class GrepSearcher::Search {
public:
    Search(const ITextModel* story, WideStringView pattern, GrepSensitivity sensitivity, CaptureRecording recording)
        : fStory(story),
          fStrand(story),
          fExpression(GetThreadSearchExpressionGenerator().GetExpression(GetDataBase(story), pattern, sensitivity)),
          fRecordedCaptures(recording == CaptureRecording::kRecord ? &GetThreadGrepMatchRanges() : nullptr) {
        fCanSearch = Assert(fStrand, "::SearchForwardForGrepText - fail to get the ITextStrand interface.") &&
                     Assert(InterfacePtr<IComposeScanner>(story),
                            "::SearchForwardForGrepText - fail to get the IComposeScanner interface.") &&
                     !fExpression->regex.GetError();
    }

    std::optional<RangeData> Find(RangeData range, ScanDirection direction, TextIndex refusedEmptyAt) {
        if (!fCanSearch || !Prepare(range)) return std::nullopt;
        if (const SearchMemory::Refusal* refusal = FindRefusal(range, direction)) {
            ErrorUtils::ZQSetGlobalErrorCode(kFindChangeGrepTooComplexError, refusal->message);
            return std::nullopt;
        }
        try {
            const std::optional<RangeData> hit =
                direction == ScanDirection::kForward
                    ? FindFirst({.from = range.start, .refusedEmptyAt = refusedEmptyAt}, range.end)
                    : FindLast(range, refusedEmptyAt);
            if (hit && fRecordedCaptures) *fRecordedCaptures = fMemory.captures;
            return hit;
        } catch (const RegularExpression::TooComplex& refusal) {
            const RangeData paragraph =
                refusal.paragraph ? ParagraphAt(fMemory.window.PositionOf(refusal.paragraph)) : LocateRefusal();
            const ZQString message = "the pattern is too complex to match in the paragraph at " +
                                     std::to_string(paragraph.start) + "-" + std::to_string(paragraph.end);
            ErrorUtils::ZQSetGlobalErrorCode(kFindChangeGrepTooComplexError, message);
            // A refusal for want of what was left of the request's budget is no answer for the next request.
            if (direction == ScanDirection::kForward && !BacktrackingBound::SearchBudget::IsSpent()) {
                fMemory.refusals.push_back({.from = std::clamp(range.start, paragraph.start, paragraph.end + 1),
                                            .paragraph = paragraph,
                                            .message = message});
            }
            return std::nullopt;
        }
    }

private:
    /// A refusal met already by a forward search from the same place that reaches its paragraph: the work that a
    /// paragraph takes does not hang on the text around it.
    const SearchMemory::Refusal* FindRefusal(RangeData range, ScanDirection direction) const {
        if (direction != ScanDirection::kForward) return nullptr;
        const auto met = std::find_if(fMemory.refusals.begin(), fMemory.refusals.end(), [&](const auto& refusal) {
            return refusal.from == range.start && range.end > refusal.paragraph.start;
        });
        return met == fMemory.refusals.end() ? nullptr : &*met;
    }

    /// Without its paragraph end.
    RangeData ParagraphAt(TextIndex position) const {
        position = std::clamp(position, 0, fText.Length());
        TextIndex start = position;
        while (start > 0 && fText[start - 1] != kTextChar_CR) --start;
        TextIndex end = position;
        while (end < fText.Length() && fText[end] != kTextChar_CR) ++end;
        return {start, end};
    }

    /// Remembers what the engine was asked, so that a failure can say where.
    bool RunRegex(const RegularExpression& regex, const RegularExpression::Subject& subject) {
        fTried = subject;
        fTriedRegex = &regex;
        return regex.Search(subject, fMemory.groups);
    }

    /// The paragraph in which the engine gives up: where its search began, unless a later one that it went on to is
    /// too complex on its own.
    RangeData LocateRefusal() const {
        const Character* paragraph = fTried.begin;
        std::vector<RegularExpression::Group> groups;
        for (const Character* from = fTried.begin; from < fTried.end;) {
            const Character* end = std::find(from, fTried.end, kEngineParagraphEnd);
            if (end < fTried.end) ++end;
            RegularExpression::Subject alone = fTried;
            alone.begin = from;
            alone.end = end;
            alone.anchored = false;
            try {
                fTriedRegex->Search(alone, groups);
            } catch (const RegularExpression::TooComplex&) {
                paragraph = from;
                break;
            }
            from = end;
        }
        return ParagraphAt(fMemory.window.PositionOf(paragraph));
    }

    /// Brings what is known of the story up to date, and clips the range to it. False if nothing is left.
    bool Prepare(RangeData& range) {
        const uint64_t revision = fStrand->GetRevision();
        if (fMemory.expression != fExpression) fMemory.lastBackward.reset();
        if (fMemory.revision != revision || fMemory.expression != fExpression) {
            fMemory.revision = revision;
            fMemory.expression = fExpression;
            fMemory.window.Forget();
            fMemory.chain.clear();
            fMemory.refusals.clear();
        }
        if (fRevision != revision) {
            fRevision = revision;
            fText = fStrand->GetText();
            fThread = {};
            BacktrackingBound::SearchBudget::Cover(fStory, fText.Length());
        }
        range = {std::max(range.start, 0), std::min(range.end, fText.Length())};
        if (range.start > range.end) return false;
        if (!fThread.Contains(range.start) || range.end > fThread.end) {
            fThread = {fStory->GetSpan(range.start).start, fStory->GetSpan(std::max(range.start, range.end - 1)).end};
        }
        return true;
    }

    std::optional<RangeData> FindFirst(Start start, TextIndex end) {
        const RangeData range{start.from, end};
        while (start.from <= end && FindMatch(range, start)) {
            const RangeData match = fMemory.captures.front();
            // An empty match can lie behind ignored characters at the range's end, or behind the thread's last
            // paragraph.
            if (match.end > end || match.start >= fThread.end) break;
            if (match.start == end && !HoldsEmptyMatchAtEnd(end, start)) break;
            const std::optional<TextIndex> wrong = fExpression->markers.FindWrongMarker(
                fStory, fText, match, {fMatchedSubject, fMemory.groups.front(), fMemory.window});
            if (!wrong) return match;
            // A repeat may give back the markers from the first of the wrong kind on.
            if (*wrong > match.start) {
                const Start again{
                    .from = match.start,
                    .refusedEmptyAt = match.start == start.from ? start.refusedEmptyAt : kInvalidTextIndex};
                const std::optional<RangeData> shorter = FindFirst(again, *wrong);
                if (shorter && shorter->start == match.start) return shorter;
            }
            start = {.from = match.start + 1};
        }
        return std::nullopt;
    }

    /// The engine saw no further than the end of the range, but the thread's text may go on there. Read on, it may
    /// hold a longer match at that very place, or none: then the empty match is no hit, as in Perl, and the search of
    /// a range that follows reports what stands there. Otherwise the match in the longer text, with its captures,
    /// stands for it.
    bool HoldsEmptyMatchAtEnd(TextIndex end, Start start) {
        const TextIndex textEnd = fThread.end - 1;  // before the thread's closing return
        if (end >= textEnd) return true;
        const Start again{.from = end, .refusedEmptyAt = start.from == end ? start.refusedEmptyAt : kInvalidTextIndex};
        // Only a match at `end` matters, so one run of the engine will do.
        const TextIndex reach = fExpression->looksAheadFar ? textEnd : std::min(textEnd, end + kChunkLength);
        if (!FindMatch({end, reach}, again)) return false;
        const RangeData match = fMemory.captures.front();
        return match.start == end && match.IsEmpty();
    }

    /// The hit that comes before the one at the range's end: the last of the hits that FindFirst gives one after
    /// another from the range's start that ends by the range's end, but for an empty one at `refusedEmptyAt`. While the
    /// search steps back from hit to hit, the hits are those of the range that it began with, so that a repeat or a
    /// look-ahead still sees the text behind the hit it stands at, as it did going forward. Stepping back takes linear
    /// time.
    std::optional<RangeData> FindLast(RangeData range, TextIndex refusedEmptyAt) {
        std::vector<Link>& chain = fMemory.chain;
        const std::optional<BackwardStep> last = std::exchange(fMemory.lastBackward, std::nullopt);
        const bool goesOn = last && last->story == fStory && range.end == last->hit.start &&
                            refusedEmptyAt == last->refusedEmptyAt && range.start == fMemory.chainRange.start;
        if (!goesOn || chain.empty() || range.end > fMemory.chainRange.end) {
            // An edit has made the text behind the range new. What stood there was most likely what a repeat took in.
            // Unless an empty hit was seen to stand there before it.
            if (goesOn && chain.empty() && !last->hit.IsEmpty() && !last->followsEmptyHit) refusedEmptyAt = range.end;
            chain.assign(1, {.behind = {.from = range.start}});
            fMemory.chainRange = range;
        }
        const auto isBefore = [&](RangeData hit) {
            return hit.end <= range.end && (!hit.IsEmpty() || hit.start != refusedEmptyAt);
        };

        // The hits that are before form the front of the chain, and the first that is not ends it.
        bool isCut = false;
        while (chain.size() > 1 && !isBefore(chain.back().hit)) {
            chain.pop_back();
            isCut = true;
        }
        bool hasCapturesOfLast = false;
        while (!isCut) {
            const std::optional<RangeData> hit = FindFirst(chain.back().behind, fMemory.chainRange.end);
            if (!hit || !isBefore(*hit)) break;
            chain.push_back({.hit = *hit, .behind = Start::Behind(*hit)});
            fMemory.lastLinkCaptures = fMemory.captures;
            hasCapturesOfLast = true;
        }
        if (chain.size() == 1) return std::nullopt;

        const RangeData hit = chain.back().hit;
        if (hasCapturesOfLast) {
            std::swap(fMemory.captures, fMemory.lastLinkCaptures);
        } else {
            FindFirst(chain[chain.size() - 2].behind, fMemory.chainRange.end);  // for its captures
        }
        const bool followsEmptyHit =
            chain.size() > 2 && chain[chain.size() - 2].hit.IsEmpty() && chain[chain.size() - 2].hit.start == hit.start;
        fMemory.lastBackward = BackwardStep{.story = fStory,
                                            .hit = hit,
                                            .refusedEmptyAt = hit.IsEmpty() ? hit.start : kInvalidTextIndex,
                                            .followsEmptyHit = followsEmptyHit};
        return hit;
    }

    /// Leaves the first match at or behind the start in the memory's captures.
    bool FindMatch(RangeData range, Start start) {
        TextIndex from = start.from;
        // What a far look-ahead sees at the end of a run would not be what it sees in the story.
        for (int64_t reach = fExpression->looksAheadFar ? std::max(range.end - from, 1) : 2 * kChunkLength;;) {
            const auto limit = static_cast<TextIndex>(std::min<int64_t>(from + reach, range.end));
            const RegularExpression::Subject subject = MakeSubject(range, {from, limit}, start);
            const bool matched = RunEngine(subject);
            if (matched) RecordGrepMatchRanges();
            fMatchedSubject = subject;
            if (limit == range.end) return matched;

            if (!matched || fMemory.captures.front().start > limit - kChunkLength) {
                from = limit - kChunkLength;
            } else if (fMemory.groups.front().end == subject.end) {
                reach *= 2;  // the match may go on
            } else {
                return true;
            }
        }
    }

    /// The engine cannot be told that a word begins where its subject ends, so it is shown that word's first letter.
    bool RunEngine(const RegularExpression::Subject& subject) {
        if (fExpression->testsWordBoundary && !subject.endsWord &&
            (subject.end == subject.context || !RegularExpression::IsWordCharacter(subject.end[-1]))) {
            RegularExpression::Subject longer = subject;
            ++longer.end;
            if (!SearchFromLikelyStart(longer) || fMemory.groups.front().begin > subject.end) return false;
            if (fMemory.groups.front().end <= subject.end) return true;
        }
        return SearchFromLikelyStart(subject);
    }

    /// Where the prefilter can tell where the match starts, the engine tries there alone, and where it proves that
    /// nothing matches, not at all.
    bool SearchFromLikelyStart(RegularExpression::Subject subject) {
        const RegularExpression& regex = fExpression->regex;
        const MatchPrefilter* prefilter = fExpression->prefilter.get();
        if (!prefilter) return RunRegex(regex, subject);
        const std::span<const Character> characters = fMemory.window.Characters();
        fMemory.mirror.Mirror(characters, fMemory.window.Generation());
        for (;;) {
            const auto [verdict, start] = prefilter->FindStart(fMemory.mirror, characters, subject);
            if (verdict == MatchPrefilter::Verdict::kCannotTell) return RunRegex(regex, subject);
            if (verdict == MatchPrefilter::Verdict::kNoMatch) return false;
            RegularExpression::Subject at = subject;
            at.begin = start;
            at.anchored = true;
            at.allowsEmptyMatchAtBegin = subject.allowsEmptyMatchAtBegin || start > subject.begin;
            const RegularExpression* engine = &regex;
            if (fExpression->alternation && start < subject.end)
                engine = fExpression->alternation->For(start, subject.end);
            if (engine && RunRegex(*engine, at)) return true;
            // The prefilter reads some constructs more loosely than the engine.
            if (start == subject.end) return false;
            subject.begin = start + 1;
            subject.allowsEmptyMatchAtBegin = true;
        }
    }

    RegularExpression::Subject MakeSubject(RangeData range, RangeData run, Start start) {
        const GrepCharacterRules& rules = fExpression->rules;
        const TextIndex lookBehind = fExpression->looksBehind ? std::min(kChunkLength, run.start - fThread.start) : 0;
        FCTextIterator before(fText, rules, {fThread.start, run.start}, run.start - lookBehind);
        const TextIndex context = (--before).Position();

        GrepTextWindow& window = fMemory.window;
        const FCTextIterator next(fText, rules, fThread, run.end);
        window.Cover(fText, rules, {context, std::min(next.Position() + 1, fThread.end)});
        RegularExpression::Subject subject{.context = window.At(context), .end = window.At(run.end)};
        subject.begin = SkipToPrefix(window.At(run.start), subject.end, fExpression->prefix);
        subject.contextStartsText = context == fThread.start;
        subject.allowsEmptyMatchAtBegin = run.start != start.refusedEmptyAt;
        // At the end of any other run every anchor holds, so that a long match reaches it and the run is extended.
        if (run.end == range.end) FindChangeStriderUtils::CheckGrepAnchors(subject, next, fThread);
        return subject;
    }

    /// Ignored characters belong to the group before them, but not to the end of the match.
    void RecordGrepMatchRanges() {
        const GrepTextWindow& window = fMemory.window;
        const RegularExpression::Group& match = fMemory.groups.front();
        const TextIndex matchEnd =
            match.begin < match.end ? window.PositionOf(match.end - 1) + 1 : window.PositionOf(match.end);
        const auto positionOf = [&](const Character* character) {
            if (!character) return kInvalidTextIndex;
            return character == match.end ? matchEnd : window.PositionOf(character);
        };
        fMemory.captures.clear();
        for (const auto& [begin, end] : fMemory.groups) {
            fMemory.captures.push_back({std::min(positionOf(begin), positionOf(end)), positionOf(end)});
        }
    }

    const ITextModel* fStory;
    InterfacePtr<ITextStrand> fStrand;
    std::shared_ptr<const GrepExpression> fExpression;
    GrepCaptures* fRecordedCaptures;
    SearchMemory& fMemory = GetThreadSearchMemory();
    bool fCanSearch = false;
    RegularExpression::Subject fTried;  ///< the engine's last search
    const RegularExpression* fTriedRegex = nullptr;

    RegularExpression::Subject fMatchedSubject;  ///< in which the engine found the last match

    std::optional<uint64_t> fRevision;
    StoryText fText;
    RangeData fThread;  ///< around the range being searched
};

GrepCaptures& GetThreadGrepMatchRanges() {
    // Per thread, as search/PerThreadCaches.h says.
    thread_local GrepCaptures captures;
    return captures;
}

GrepSearcher::GrepSearcher(const ITextModel* story, WideStringView pattern, GrepSensitivity sensitivity,
                           CaptureRecording recording)
    : fSearch(std::make_unique<Search>(story, pattern, sensitivity, recording)) {}

GrepSearcher::~GrepSearcher() = default;

std::optional<RangeData> GrepSearcher::FindFirst(RangeData range, TextIndex refusedEmptyAt) {
    return fSearch->Find(range, ScanDirection::kForward, refusedEmptyAt);
}

std::optional<RangeData> GrepSearcher::FindLast(RangeData range, TextIndex refusedEmptyAt) {
    return fSearch->Find(range, ScanDirection::kBackward, refusedEmptyAt);
}

std::optional<RangeData> SearchForGrepText(const ITextModel* story, WideStringView pattern, GrepSensitivity sensitivity,
                                           RangeData range, bool backward, CaptureRecording recording) {
    GrepSearcher searcher(story, pattern, sensitivity, recording);
    return backward ? searcher.FindLast(range) : searcher.FindFirst(range);
}

std::optional<RangeData> SearchForwardForGrepText(const ITextModel* story, WideStringView pattern,
                                                  GrepSensitivity sensitivity, RangeData range,
                                                  CaptureRecording recording) {
    return GrepSearcher(story, pattern, sensitivity, recording).FindFirst(range);
}
