#pragma once

#include <optional>
#include <vector>

#include "host/attribute/AttributeBossList.h"
#include "host/text/IFrameList.h"
#include "host/text/OwnedItems.h"
#include "text/GapBuffer.h"

namespace standin {

/// What has been applied to a stretch of text. No UID stands for the root style, in both directions.
struct TextFormat {
    UID characterStyle;
    UID paragraphStyle;
    /// Overrides of both strands; the catalogue tells them apart.
    AttributeBossList attributes;
};

struct ContentPiece;

/// A thread without its closing U+000D.
///
/// A paragraph takes the paragraph style and paragraph attributes that any of its pieces give, the later winning. An
/// empty piece at the very end gives the formats of the closing U+000D, whose characters are otherwise plain.
using ThreadContent = std::vector<ContentPiece>;

/// An owned item. Each kind uses only the fields that name it.
struct ItemContent {
    /// One of the classes of OwnedItems.h.
    ClassID kind;
    /// An existing object for the story to take over; an inline anchor needs one. Reading always fills it in.
    UID uid;
    /// One for a footnote, a note or hidden text; a table's cells row by row, at least one.
    std::vector<ThreadContent> threads;

    /// Of a table: at least 1, and a divisor of the number of threads.
    int32_t columns = 1;
    AttributeBossList tableAttributes;
    /// Parallel to `threads`, and may be shorter.
    std::vector<AttributeBossList> cellAttributes;

    /// Of a text variable.
    ZQString variableName;
};

/// Text in one format, or an item, which brings its own anchor characters in place of `text`.
struct ContentPiece {
    WideString text;
    TextFormat format;
    std::optional<ItemContent> item;
    /// Where the text of a piece read from a story lies in it. CreateStory does not look at it.
    RangeData range{};
};

struct StoryContent {
    ThreadContent main;
    bool isLocked = false;
    bool isEndnoteStory = false;
};

struct FormatRun {
    RangeData range;
    TextFormat format;
};

/// On an owned item that holds objects of its own, as an inline anchor holds its page item.
class IAnchoredContent : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2F1};

    /// Called before the item is deleted. Undoable.
    virtual void DeleteContent() = 0;
};

/// Makes a story without frames, in linear time. The database needs its workspace; listing the story is the caller's
/// task.
UIDRef CreateStory(IDataBase* database, const StoryContent& content);

/// Makes a story of one thread that takes `text`, the thread without its closing U+000D, as its own storage: a long
/// text read from a file is widened once, straight into the story, and never copied. `formats` are the character
/// formats of a few ranges, in order and apart; the rest of the text, and every paragraph, is plain.
UIDRef CreateStory(IDataBase* database, GapBuffer::Storage text, const std::vector<FormatRun>& formats);

/// What CreateStory would make the same story from. Pieces of text are as long as their formats allow.
StoryContent ReadStory(const UIDRef& ref);

/// The same with no piece's text copied, in any thread: a writer reads each from the story, where its range says.
StoryContent ReadStoryOutline(const UIDRef& ref);

/// The ranges and formats of ReadStory's pieces of text in the main thread, without copies of their text: a writer
/// reads that from the story itself. The anchors of items are left out, and so is the closing U+000D.
std::vector<FormatRun> ReadTextRuns(const UIDRef& ref);

/// The longest runs of one format in the main thread, its closing U+000D included.
std::vector<FormatRun> ReadFormatRuns(const UIDRef& ref);
/// The same for any range of the story.
std::vector<FormatRun> ReadFormatRuns(const UIDRef& ref, RangeData range);

/// Tells a story its frames; not undoable. Only the ranges' ends count: the first frame starts at 0 and every other
/// where the one before it ends. They are clipped to the main thread, so kEndOfStory leaves nothing overset.
void SetStoryFrames(const UIDRef& ref, const std::vector<TextFrame>& frames);
inline constexpr TextIndex kEndOfStory = INT32_MAX;

/// Deletes the story and its owned items from their database, undoably.
void DeleteStoryObjects(const UIDRef& ref);

}  // namespace standin
