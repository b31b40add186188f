/*
 * Builds a document's content from its JSON description. ReadDocument checks the top-level keys,
 * then defines resources and settings, because the content read afterwards looks up styles,
 * swatches, layers and variables by name. ContentReader creates stories and page items in one
 * recursive walk and notes the text frames, items and unplaced stories it meets. Once that walk is
 * over, it joins the frames to their stories, threads them, checks how deeply they are anchored
 * and formats the items. The XML structure comes last. A fault is reported through Fail on the
 * JSON value that caused it, and the code after such a call relies on it not returning.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "AttributeJson.h"
#include "DocumentJson.h"
#include "DocumentKeys.h"
#include "Names.h"
#include "Parallel.h"
#include "StructureJson.h"
#include "Transcoding.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/command/CmdUtils.h"
#include "host/core/StringUtils.h"
#include "host/database/IDataBase.h"
#include "host/layout/ITextPreferences.h"
#include "host/text/TextChar.h"
#include "layout/ItemAttributes.h"
#include "text/StoryBuilder.h"

using namespace documentkeys;
using namespace standin;

namespace {

using enum AttributeLevel;

/// Whatever follows an anchored frame outwards to its spread recurses this deep.
constexpr int32_t kDeepestAnchoring = 64;

// A missing key gives the fallback. That is false unless the caller asks for true, as it does for
// flags that are on by default, such as "visible" and "placed".
bool ReadFlag(const JsonView& object, std::string_view key, bool fallback = false) {
    const std::optional<JsonView> flag = object.Optional(key);
    return flag ? flag->AsBool() : fallback;
}

// A missing list reads as an empty one, so callers can loop without testing for the key.
std::vector<JsonView> ReadElements(const JsonView& object, std::string_view key) {
    const std::optional<JsonView> list = object.Optional(key);
    return list ? list->AsArray() : std::vector<JsonView>();
}

// The members of a table as pairs of name and definition, none if the key is missing. Names are
// checked for the whole table before it is returned, so a caller creates nothing from a table with
// an empty name in it.
std::vector<std::pair<ZQString, JsonView>> ReadDefinitions(const JsonView& object, std::string_view key) {
    const std::optional<JsonView> table = object.Optional(key);
    auto definitions = table ? table->AsObject() : std::vector<std::pair<ZQString, JsonView>>();
    for (const auto& [name, definition] : definitions) {
        if (name.empty()) definition.Fail("a name cannot be empty");
    }
    return definitions;
}

// Hands on the reference that AsString gives, without a copy, so the result is good only as long
// as that string is.
const ZQString& ReadName(const JsonView& name) {
    if (name.AsString().empty()) name.Fail("a name cannot be empty");
    return name.AsString();
}

// Fails at the first of the keys that is present, and on its value rather than on the object, so
// that the message points at the member that does not belong.
void Refuse(const JsonView& object, std::initializer_list<std::string_view> keys, std::string_view reason) {
    for (const std::string_view key : keys) {
        if (const std::optional<JsonView> member = object.Optional(key)) member->Fail(reason);
    }
}

// Reads attributes of the given levels only; a missing object gives an empty list. A known
// attribute of another level fails here, for example a paragraph attribute in a character style. A
// key that FindAttribute does not know passes this loop and is left to ReadAttributes.
AttributeBossList ReadTextAttributes(const std::optional<JsonView>& object,
                                     std::initializer_list<AttributeLevel> levels, IDataBase* database) {
    if (!object) return {};
    for (const auto& [key, value] : object->AsObject()) {
        const AttributeInfo* attribute = FindAttribute(key, AttributeDomain::kText);
        if (attribute && std::ranges::count(levels, attribute->level) == 0)
            value.Fail("this attribute does not apply here");
    }
    return ReadAttributes(*object, AttributeDomain::kText, database);
}

// The kind of style decides what its definition may hold: page item attributes for an object
// style, character attributes alone for a character style, and both character and paragraph
// attributes for the rest.
AttributeBossList ReadStyle(const JsonView& definition, ResourceKind kind, IDataBase* database) {
    if (kind == ResourceKind::kObjectStyle) return ReadAttributes(definition, AttributeDomain::kPageItem, database);
    if (kind == ResourceKind::kCharacterStyle) return ReadTextAttributes(definition, {kCharacter}, database);
    return ReadTextAttributes(definition, {kCharacter, kParagraph}, database);
}

void ReadResources(const JsonView& description, IDataBase* database) {
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    for (const auto& [name, inks] : ReadDefinitions(description, "swatches")) {
        if (name == kNoneSwatchName) inks.Fail("this swatch cannot have a colour");
        // FindOrCreate means that a swatch already in the workspace gets the new colour instead of
        // a namesake.
        InterfacePtr<ISwatch>(database, workspace->FindOrCreate(ResourceKind::kSwatch, name))
            ->SetColor(ReadColor(inks));
    }
    for (const auto& [key, kind] : kNameLists) {
        for (const JsonView& name : ReadElements(description, key)) workspace->FindOrCreate(kind, ReadName(name));
    }
    // All names first, since a style may refer to another.
    for (const auto& [key, kind] : kStyleTables) {
        for (const auto& style : ReadDefinitions(description, key)) workspace->FindOrCreate(kind, style.first);
    }
    // The loop above has made the names of all style tables, so Find is enough here, even for a
    // style whose definition refers to one in a later table.
    for (const auto& [key, kind] : kStyleTables) {
        for (const auto& [name, definition] : ReadDefinitions(description, key)) {
            const InterfacePtr<IStyleAttributes> style(database, workspace->Find(kind, name));
            style->SetAttributes(ReadStyle(definition, kind, database));
        }
    }
}

void ReadSettings(const JsonView& description, IDataBase* database) {
    const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
    std::vector<AddVariableInfo> variables;
    for (const auto& [name, type] : ReadDefinitions(description, "variables")) {
        variables.push_back({name, type.AsOneOf(kVariableTypes)});
    }
    // The table is given the whole list at once, an empty one if no variables are described.
    // ReadVariableName later checks the names used in text against it.
    InterfacePtr<ITextVariableTable>(workspace)->Set(std::move(variables));

    // The command runs only to turn the quotes off; a missing or true flag leaves the preference
    // as it is.
    if (!ReadFlag(description, "typographersQuotes", true)) {
        CmdUtils::ProcessCommand(InterfacePtr<ITextPreferences>(workspace)->SetUseTypographersQuotesCmd(false));
    }
    for (const JsonView& layer : ReadElements(description, "layers")) {
        layer.AllowOnly({"name", "visible", "locked"});
        const std::optional<JsonView> name = layer.Optional("name");
        // The layers are counted afresh for each entry, including those the document had before
        // and those just defined. With two layers there, the next one without a name becomes
        // "Layer 3".
        const ZQString numbered = "Layer " + std::to_string(GetLayers(database).size() + 1);
        DefineLayer(database, name ? ReadName(*name) : numbered, ReadFlag(layer, "visible", true),
                    ReadFlag(layer, "locked"));
    }
}

// A "kind" that is given wins. Otherwise the first key found decides, in the order story, graphic,
// items, and an item with none of them is an unassigned frame. With both "story" and "graphic" the
// item is a text frame, for which ReadItem then refuses "graphic".
ItemKind ReadItemKind(const JsonView& item) {
    if (const std::optional<JsonView> kind = item.Optional("kind")) return kind->AsOneOf(kItemKinds);
    if (item.Optional("story")) return ItemKind::kText;
    if (item.Optional("graphic")) return ItemKind::kGraphic;
    return item.Optional("items") ? ItemKind::kGroup : ItemKind::kUnassigned;
}

/// Reads stories and page items, which can each hold the other.
class ContentReader {
public:
    explicit ContentReader(const UIDRef& document) : fDocument(document), fDataBase(document.GetDataBase()) {}

    void Read(const JsonView& description) {
        // Stories are read before spreads, so text frames anchored in text come before those on
        // spreads in fFrames, and therefore also in a story that both kinds show.
        for (const JsonView& story : ReadElements(description, "stories")) ReadStory(story);
        for (const JsonView& spread : ReadElements(description, "spreads")) ReadSpread(spread);
        // Joining waits until all described stories exist, so a frame anchored in the first story
        // may show one that is described after it.
        for (const FrameToThread& frame : fFrames) JoinStory(frame);
        // A story is threaded in one call, which needs the complete list of its frames in their
        // order.
        for (const auto& [story, placement] : fStories) ThreadFrames({fDataBase, story}, placement.frames);
        // The check asks the frame for its story, so it follows the threading. It also needs the
        // host stories of all frames, since a depth once measured is kept.
        for (const FrameToThread& frame : fFrames) CheckAnchoring(frame);
        // Only now is it known which stories no described frame shows; those get a frame of their
        // own.
        for (const UIDRef& story : fStoriesToPlace) {
            if (fStories[story.GetUID()].frames.empty()) PlaceInNewFrame(story);
        }
        // Last, because some attributes are stored on an item's story.
        for (const auto& [item, itemDescription] : fItems) ReadItemFormat(item, itemDescription);
    }

private:
    // A text frame met during the walk. Its description is kept because "story" and "length" are
    // read only in JoinStory, and because later faults are reported on it.
    struct FrameToThread {
        UIDRef frame;
        JsonView description;
        UID hostStory;  // in which it is anchored
    };

    // What is gathered about one story: the frames that show it, with their ranges, and the
    // stories in which those frames are anchored. A host may be listed twice, which does not
    // change the greatest depth.
    struct Placement {
        std::vector<TextFrame> frames;
        std::vector<UID> hostStories;
        int32_t depth = -1;  // of anchoring, once it is known
    };

    void ReadStory(const JsonView& description) {
        description.AllowOnly({"id", "locked", "endnotes", "placed", "content"});
        // Frames added to fFrames from here on, while the content is read, are the ones anchored
        // in this story, also those inside its tables, footnotes and groups.
        const size_t firstFrame = fFrames.size();
        StoryContent content{{}, ReadFlag(description, "locked"), ReadFlag(description, "endnotes")};
        const std::optional<JsonView> pieces = description.Optional("content");
        // The short way carries nothing but text, so a locked story or an endnote story takes the
        // long one even if its pieces are all strings. ["one", "two"] is plain, while ["one",
        // {"text": "two"}] is not.
        const bool isPlain = pieces && IsPlainText(*pieces) && !content.isLocked && !content.isEndnoteStory;
        if (pieces && !isPlain) content.main = ReadThread(*pieces);

        const UIDRef story = isPlain ? CreatePlainStory(*pieces) : CreateStory(fDataBase, content);
        AddStory(story);
        GiveName(NameKind::kStory, story, description.Required("id"));
        // The story gets its UID only after its content has been read, so its frames learn their
        // host here.
        for (size_t i = firstFrame; i < fFrames.size(); ++i) fFrames[i].hostStory = story.GetUID();
        if (ReadFlag(description, "placed", true)) fStoriesToPlace.push_back(story);
    }

    /// Whether the pieces are strings alone, which a long text mostly is.
    static bool IsPlainText(const JsonView& pieces) {
        // An empty list counts as plain text. What is not an array does not, and goes to
        // ReadThread, whose AsArray judges it.
        return pieces.Raw().is_array() && std::ranges::all_of(pieces.Raw(), &Json::is_string);
    }

    /// A story of plain text is widened straight into its own storage, with no copy between.
    UIDRef CreatePlainStory(const JsonView& pieces) const {
        size_t bytes = 0;
        // The bytes of UTF-8 are an upper bound for the widened length, since no character takes
        // fewer bytes than it has wide units: "é" is two bytes and one unit.
        for (const Json& piece : pieces.Raw()) bytes += piece.get_ref<const ZQString&>().size();
        GapBuffer::Storage text;
        // Room for the closing U+000D as well; what a text of long characters does not use takes no memory.
        text.reserve(bytes + 1);
        for (const JsonView& piece : pieces.AsArray()) {
            // Where this piece begins in the story. The check below looks at the piece alone, so
            // the position in its message counts from the start of the piece.
            const size_t start = text.size();
            // A parsed string is valid UTF-8; where it is not, its faults become U+FFFD, as in any other string.
            if (!AppendWidened(piece.AsString(), std::nullopt, text)) {
                WidenInParts(piece.AsString(), [&](WideStringView part) { text += part; });
            }
            // A bare string has no attributes, so the empty format lets no marker through, not
            // even the one for page numbers.
            CheckMarkers(piece, WideStringView(text).substr(start), {});
        }
        return CreateStory(fDataBase, std::move(text), {});
    }

    // Reads one run of text with what is anchored in it: a story's main text, a footnote or a
    // table cell. Through AppendPiece and ReadOwnedItem it comes back here for threads inside
    // threads.
    ThreadContent ReadThread(const JsonView& pieces) {
        ThreadContent thread;
        for (const JsonView& piece : pieces.AsArray()) AppendPiece(piece, thread);
        return thread;
    }

    void AppendPiece(const JsonView& piece, ThreadContent& thread) {
        // Whatever is not an object is read as text without formatting.
        if (!piece.Raw().is_object()) return thread.push_back({ReadText(piece, {})});
        const std::string_view kind = FindPieceKind(piece);
        // The format is read before the text, because ReadText needs its attributes to tell a page
        // number from a stray marker.
        ContentPiece content{.format = ReadFormat(piece)};
        if (kind != "text") {
            content.item = ReadOwnedItem(piece, kind);
        } else if (const std::optional<JsonView> text = piece.Optional(kind)) {
            // Without a "text" key the piece stays empty but keeps its format.
            content.text = ReadText(*text, content.format);
        }
        thread.push_back(std::move(content));
    }

    /// Whether `text` holds any of the characters: one look at each character rather than a walk for each, in blocks
    /// whose loops have no branches, so that the compiler makes them vector instructions. A block is first looked at
    /// for characters up to the highest of them in ASCII or from the lowest beyond it, two comparisons a character;
    /// only the few blocks with such a one, a line end for one, are compared with each.
    template <class Pairs>
    static bool HasAnyOf(WideStringView text, const Pairs& characters) {
        constexpr size_t kBlock = 32;
        constexpr UTF32TextChar kPastASCII = 0x80;
        // These start values let almost nothing through where the set has no character on that
        // side. For a set of 0x05, 0x1A and 0x2028, highestLow becomes 0x1A and lowestHigh 0x2028:
        // an "a", 0x61, is ruled out at once, while a line end, 0x0D, is let through and then
        // ruled out by countIn.
        UTF32TextChar highestLow = 0;
        UTF32TextChar lowestHigh = std::numeric_limits<UTF32TextChar>::max();
        for (const auto& character : characters) {
            if (character.first < kPastASCII) highestLow = std::max(highestLow, character.first);
            if (character.first >= kPastASCII) lowestHigh = std::min(lowestHigh, character.first);
        }
        const auto mayHold = [&](WideStringView part) {
            uint32_t found = 0;
            for (const UTF32TextChar c : part) found |= static_cast<uint32_t>(c <= highestLow || c >= lowestHigh);
            return found != 0;
        };
        const auto countIn = [&](WideStringView part) {
            uint32_t count = 0;
            for (const UTF32TextChar c : part) {
                for (const auto& character : characters) count += static_cast<uint32_t>(c == character.first);
            }
            return count;
        };
        // The condition keeps the copy below within the text, as it takes whole blocks only. A
        // text of 70 characters is two blocks and a rest of 6.
        for (; text.size() >= kBlock; text.remove_prefix(kBlock)) {
            std::array<UTF32TextChar, kBlock> block;
            std::memcpy(block.data(), text.data(), sizeof block);
            if (mayHold({block.data(), kBlock}) && countIn({block.data(), kBlock}) != 0) return true;
        }
        // The rest is shorter than a block and is compared directly; for an empty text the count
        // is 0.
        return countIn(text) != 0;
    }

    // The second member ends the sentence in the message of CheckMarkers. If a text holds several
    // of these characters, the one listed first here is reported, not the one that comes first in
    // the text.
    static constexpr std::pair<UTF32TextChar, std::string_view> kAnchorCharacters[] = {
        {kTextChar_FootnoteMarker, "a footnote or endnote"},
        {kTextChar_Table, "a table"},
        {kTextChar_TableContinued, "a table row"},
        {kTextChar_ObjectMarker, "a page number or variable"},
        {kTextChar_ZeroWidthNoBreakSpace, "a note, tag or marker"},
        {kTextChar_AnchoredObject, "an anchored object"},
    };

    /// The characters that stand for what is anchored in the text are the host's own: alone in a text, one would be
    /// taken for a footnote, table or object that is not there. A page number is such a character with its attribute.
    static WideString ReadText(const JsonView& value, const TextFormat& format) {
        // The check runs on the widened text, so the reported position counts wide characters and
        // not bytes of UTF-8.
        WideString text = ToWide(value.AsString());
        CheckMarkers(value, text, format);
        return text;
    }

    static void CheckMarkers(const JsonView& value, WideStringView text, const TextFormat& format) {
        // Nearly every text leaves here, after a single pass. The parts can be looked at
        // separately because a marker is one character and cannot lie across two of them; the
        // lambda changes nothing they share.
        if (!HoldsInSomePart(text, [](WideStringView part) { return HasAnyOf(part, kAnchorCharacters); })) return;
        for (const auto& [marker, meaning] : kAnchorCharacters) {
            // With the page number attribute, this character is what makes the page number, so it
            // is allowed throughout the piece.
            if (marker == kTextChar_ObjectMarker && format.attributes.Has(kTextAttrPageNumberBoss)) continue;
            if (const size_t at = text.find(marker); at != WideString::npos) {
                // Room for four hexadecimal digits and the closing zero; snprintf writes no more
                // than that.
                char code[sizeof "U+FFFF"];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(marker));
                value.Fail("character " + std::to_string(at) + " is " + code + ", which stands for " +
                           ZQString(meaning) + " and cannot be written as text");
            }
        }
    }

    /// The one key that says what the piece is.
    static std::string_view FindPieceKind(const JsonView& piece) {
        constexpr std::string_view kKinds[] = {"text",     "footnote", "note",   "hiddenText", "table",
                                               "anchored", "variable", "marker", "startTag"};
        // The first match in the order of kKinds is the kind. A second kind in the same piece is
        // then refused by AllowOnly: with "footnote" and "note", the piece is a footnote and
        // "note" fails.
        const auto* found = std::ranges::find_if(kKinds, [&](auto key) { return piece.Raw().contains(key); });
        // A piece with formatting alone counts as text. The view returned is of a literal, so it
        // does not depend on the piece.
        const std::string_view kind = found == std::end(kKinds) ? "text" : *found;
        if (kind == "table") {
            piece.AllowOnly({kind, "characterStyle", "paragraphStyle", "attributes", "id", "tableAttributes"});
        } else if (kind == "startTag") {
            piece.AllowOnly({kind, "characterStyle", "paragraphStyle", "attributes", "id"});
        } else {
            piece.AllowOnly({kind, "characterStyle", "paragraphStyle", "attributes"});
        }
        return kind;
    }

    // A missing key gives kInvalidUID, which tests as false; ReadItemFormat relies on that to
    // leave the style alone.
    UID ReadOptionalResource(const JsonView& object, std::string_view key, ResourceKind kind) const {
        const std::optional<JsonView> name = object.Optional(key);
        return name ? ReadResource(*name, kind, fDataBase) : kInvalidUID;
    }

    TextFormat ReadFormat(const JsonView& piece) const {
        return {ReadOptionalResource(piece, "characterStyle", ResourceKind::kCharacterStyle),
                ReadOptionalResource(piece, "paragraphStyle", ResourceKind::kParagraphStyle),
                ReadTextAttributes(piece.Optional("attributes"), {kCharacter, kParagraph}, fDataBase)};
    }

    ItemContent ReadOwnedItem(const JsonView& piece, std::string_view kind) {
        const JsonView value = piece.Required(kind);
        // Tables and start tags get the whole piece, since they also read keys beside their own,
        // such as "id".
        if (kind == "table") return ReadTable(piece);
        if (kind == "startTag") return ReadStartTag(piece);
        if (kind == "marker") return {value.AsOneOf(kMarkers)};
        if (kind == "variable") return {.kind = kTextVariableBoss, .variableName = ReadVariableName(value)};
        if (kind == "anchored") {
            // The anchor is made first, because the item needs a parent to be created in. Text
            // frames inside it go into fFrames, and ReadStory fills in their host.
            const UID anchor = fDataBase->NewUID(kInlineAnchorBoss);
            ReadItem(value, {fDataBase, anchor});
            return {kInlineAnchorBoss, anchor};
        }
        // The kinds that hold a thread of their own. The result of the search is used without a
        // test, so each kind in kKinds without a branch above needs an entry in kThreadItems.
        ItemContent item{std::ranges::find(kThreadItems, kind, &Key<ClassID>::first)->second};
        item.threads.push_back(ReadThread(value));
        return item;
    }

    ItemContent ReadStartTag(const JsonView& piece) const {
        const UIDRef element = CreateStartTag(ReadTag(piece.Required("startTag"), fDataBase));
        if (const std::optional<JsonView> id = piece.Optional("id")) GiveName(NameKind::kElement, element, *id);
        return {kXMLStartTagBoss, element.GetUID()};
    }

    // Gives the name back only if the variable table has it, which is why ReadSettings runs before
    // any content is read.
    ZQString ReadVariableName(const JsonView& name) const {
        const auto& variables = InterfacePtr<ITextVariableTable>(QueryWorkspaceOf(fDataBase))->Get();
        if (std::ranges::find(variables, name.AsString(), &AddVariableInfo::name) == variables.end()) {
            name.Fail("there is no variable \"" + name.AsString() + "\"");
        }
        return name.AsString();
    }

    ItemContent ReadTable(const JsonView& piece) {
        const std::vector<JsonView> rows = piece.Required("table").AsArray();
        // The first row sets the number of columns, so it must have a cell. It is looked at only
        // if there is a row at all.
        if (rows.empty() || rows[0].AsArray().empty()) piece.Required("table").Fail("a table needs a cell");
        ItemContent table{.kind = kTableBoss, .uid = fDataBase->NewUID(kTableBoss), .columns = Length(rows[0].Raw())};
        table.tableAttributes = ReadTextAttributes(piece.Optional("tableAttributes"), {kTable}, fDataBase);
        if (const std::optional<JsonView> id = piece.Optional("id"))
            GiveName(NameKind::kTable, {fDataBase, table.uid}, *id);
        for (const JsonView& row : rows) {
            const std::vector<JsonView> cells = row.AsArray();
            // Cells are stored row after row in one list, so a cell is found by row * columns +
            // column: with 3 columns, row 1 and column 2 is entry 5. A shorter or longer row would
            // shift all cells after it.
            if (Length(cells) != table.columns) row.Fail("expected as many cells as in the first row");
            for (const JsonView& cell : cells) AppendCell(cell, table);
        }
        return table;
    }

    // A cell is either its content itself or an object with "content" and "attributes". Both lists
    // of the table grow by one entry for each cell, an empty one if need be, so that the same
    // index means the same cell in both.
    void AppendCell(const JsonView& cell, ItemContent& table) {
        const bool isPlain = !cell.Raw().is_object();
        if (!isPlain) cell.AllowOnly({"content", "attributes"});
        const std::optional<JsonView> content = isPlain ? cell : cell.Optional("content");
        const std::optional<JsonView> attributes = isPlain ? std::nullopt : cell.Optional("attributes");
        table.threads.push_back(content ? ReadThread(*content) : ThreadContent());
        table.cellAttributes.push_back(ReadTextAttributes(attributes, {kCell}, fDataBase));
    }

    void ReadSpread(const JsonView& description) {
        description.AllowOnly({"master", "items"});
        const UIDRef spread =
            CreateSpread(fDataBase, ReadFlag(description, "master") ? kMasterSpreadBoss : kSpreadBoss);
        for (const JsonView& item : ReadElements(description, "items")) ReadItem(item, spread);
    }

    // Checks which keys suit the kind before it creates anything, then creates the item and, with
    // it as parent, its graphic and children.
    void ReadItem(const JsonView& description, const UIDRef& parent) {
        description.AllowOnly({"id", "kind", "layer", "locked", "hidden", "pasteboard", "objectStyle", "attributes",
                               "story", "length", "graphic", "items"});
        const ItemKind kind = ReadItemKind(description);
        const bool isText = kind == ItemKind::kText || kind == ItemKind::kFrameGrid || kind == ItemKind::kTextPath;
        if (!isText) Refuse(description, {"story", "length"}, "only a text frame has this");
        if (kind != ItemKind::kGraphic) Refuse(description, {"graphic"}, "only a graphic frame has this");
        // An example: a graphic frame with "items" alone passes, one with both "graphic" and
        // "items" fails, and so does a text frame with "items".
        if (kind != ItemKind::kGroup && (kind != ItemKind::kGraphic || description.Optional("graphic"))) {
            Refuse(description, {"items"}, "only a group, or a graphic frame without a graphic, has this");
        }

        const UIDRef item = CreateItem(kind, parent, ReadState(description));
        GiveName(NameKind::kItem, item, description.Required("id"));
        // Only noted here, since the attributes are set at the end of Read, when stories and
        // threads exist.
        fItems.emplace_back(item, description);
        if (isText) fFrames.push_back({item, description});
        if (const std::optional<JsonView> graphic = description.Optional("graphic")) ReadGraphic(*graphic, item);
        for (const JsonView& child : ReadElements(description, "items")) ReadItem(child, item);
    }

    static UIDRef CreateItem(ItemKind kind, const UIDRef& parent, const ItemState& state) {
        if (kind == ItemKind::kGroup) return CreateGroup(parent, state);
        if (kind == ItemKind::kGraphic) return CreateGraphicFrame(parent, state);
        if (kind == ItemKind::kUnassigned) return CreateUnassignedFrame(parent, state);
        if (kind == ItemKind::kTextPath) return CreateTextPath(parent, state);
        // Text frames and frame grids share this call and differ in the last argument. A kind
        // without a branch above would end here as well.
        return CreateTextFrame(parent, state, kind == ItemKind::kFrameGrid);
    }

    ItemState ReadState(const JsonView& item) const {
        ItemState state;
        // Each entry pairs a key with a member of ItemState; a missing key sets that member to
        // false.
        for (const auto& [key, flag] : kItemFlags) state.*flag = ReadFlag(item, key);
        if (const std::optional<JsonView> layer = item.Optional("layer")) {
            state.layer = FindLayer(fDataBase, layer->AsString());
            // Only a layer that already exists will do; none is created here. Without "layer" the
            // state names none.
            if (!state.layer) layer->Fail("there is no layer \"" + layer->AsString() + "\"");
        }
        return state;
    }

    void ReadGraphic(const JsonView& description, const UIDRef& frame) const {
        description.AllowOnly({"format", "link", "colors"});
        const std::optional<JsonView> format = description.Optional("format");
        // Without a "format" the graphic is an image.
        const ClassID boss = format ? format->AsOneOf(kGraphicFormats) : kImageBoss;
        if (boss == kQRCodeBoss) Refuse(description, {"link", "colors"}, "a QR code has no file");
        std::vector<UID> colors;
        for (const JsonView& color : ReadElements(description, "colors")) {
            // Colours are named swatches, so ReadResources must have run before.
            colors.push_back(ReadResource(color, ResourceKind::kSwatch, fDataBase));
        }
        const UIDRef graphic = CreateGraphic(frame, boss, std::move(colors));
        if (const std::optional<JsonView> link = description.Optional("link")) AddLink(graphic, link->AsString());
    }

    void ReadItemFormat(const UIDRef& item, const JsonView& description) const {
        if (const UID style = ReadOptionalResource(description, "objectStyle", ResourceKind::kObjectStyle)) {
            SetObjectStyle(item, style);
        }
        const std::optional<JsonView> attributes = description.Optional("attributes");
        if (!attributes) return;
        for (const auto& [id, value] : ReadAttributes(*attributes, AttributeDomain::kPageItem, fDataBase)) {
            if (SetItemAttribute(item, id, value)) continue;
            // Turns the ID back into its key to put the fault on that value. If the description
            // has no such key, the fault goes to the attributes as a whole.
            attributes->Optional(AttributeCatalogue::Find(id)->name)
                .value_or(*attributes)
                .Fail("the item cannot have this");
        }
    }

    // For a text frame that names no story. The story takes its name from the frame, and is not
    // put in fStoriesToPlace, because that frame shows it.
    UIDRef CreateEmptyStory(const UIDRef& frame) const {
        const UIDRef story = CreateStory(fDataBase, {});
        AddStory(story);
        GiveFreeName(NameKind::kStory, story, GetName(frame));
        return story;
    }

    void JoinStory(const FrameToThread& frame) {
        const std::optional<JsonView> id = frame.description.Optional("story");
        Placement& placement = fStories[(id ? FindStory(fDocument, *id) : CreateEmptyStory(frame.frame)).GetUID()];
        // A frame begins where the one before it in the same story ended.
        const TextIndex start = placement.frames.empty() ? 0 : placement.frames.back().range.end;
        const std::optional<JsonView> length = frame.description.Optional("length");
        if (length && length->AsInt() < 0) length->Fail("a length cannot be negative");
        // Without a "length" the frame shows all the rest. The limit keeps start + shown from
        // passing kEndOfStory: if the first frame has length 5 and the second none, they show 0 to
        // 5 and 5 to kEndOfStory, and a third would get an empty range there.
        const int32_t shown = std::min(length ? length->AsInt() : kEndOfStory, kEndOfStory - start);
        placement.frames.push_back({frame.frame.GetUID(), {start, start + shown}});
        if (frame.hostStory) placement.hostStories.push_back(frame.hostStory);
    }

    void CheckAnchoring(const FrameToThread& frame) {
        if (MeasureAnchoring(InterfacePtr<ITextFrame>(frame.frame)->GetStoryUID(), 0) > kDeepestAnchoring) {
            frame.description.Fail("the frame is anchored in its own story, or too deeply");
        }
    }

    /// Through how many stories this one is anchored; more than kDeepestAnchoring in a circle.
    int32_t MeasureAnchoring(UID story, int32_t storiesPassed) {
        // Ends the recursion when stories are anchored in a circle. Each level adds 1 on the way
        // back, so the result stays above the limit. A chain of 64 hosts still passes, one of 65
        // does not.
        if (storiesPassed > kDeepestAnchoring) return storiesPassed;
        // The recursion may add entries to fStories, but a reference to an element of an
        // unordered_map stays valid when others are added.
        Placement& placement = fStories[story];
        // Already measured for another frame. A depth of 0 is a story anchored nowhere, and -1 is
        // one not measured yet.
        if (placement.depth >= 0) return placement.depth;
        int32_t depth = 0;
        for (const UID host : placement.hostStories)
            depth = std::max(depth, 1 + MeasureAnchoring(host, storiesPassed + 1));
        return placement.depth = depth;
    }

    UIDRef fDocument;
    IDataBase* fDataBase;
    std::vector<FrameToThread> fFrames;  // in the order of the file, which is their order in a story
    // Every item read, a parent before its children, with the description that ReadItemFormat
    // needs at the end.
    std::vector<std::pair<UIDRef, JsonView>> fItems;
    std::vector<UIDRef> fStoriesToPlace;
    // By the UID of the story. An entry comes into being when it is first looked up, so one
    // without frames only means that no frame shows that story.
    std::unordered_map<UID, Placement> fStories;
};

}  // namespace

void ReadDocument(const JsonView& description, const UIDRef& document) {
    std::vector<std::string_view> keys{"swatches", "variables", "typographersQuotes", "layers", "stories",
                                       "spreads",  "xml"};
    // The same tables drive ReadResources, so an entry added to one of them is accepted here too.
    for (const auto& table : kStyleTables) keys.push_back(table.first);
    for (const auto& list : kNameLists) keys.push_back(list.first);
    // Unknown keys fail before the document is changed.
    description.AllowOnly(keys);

    ReadResources(description, document.GetDataBase());
    ReadSettings(description, document.GetDataBase());
    ContentReader(document).Read(description);
    // Read once the content exists, since ReadStructure is given the document along with the
    // description.
    if (const std::optional<JsonView> root = description.Optional("xml")) {
        InterfacePtr<IXMLRootData>(document)->Set(ReadStructure(*root, document));
    }
}

// Shows the whole story in one new text frame on the first spread, which is created if the
// document has none. The story must already have its name, as the frame's is made from it: "intro"
// gives "intro-frame".
void PlaceInNewFrame(const UIDRef& story) {
    IDataBase* database = story.GetDataBase();
    const std::vector<UID>& spreads = InterfacePtr<ISpreadList>(database->GetRoot())->GetSpreads();
    const UIDRef spread = spreads.empty() ? CreateSpread(database, kSpreadBoss) : UIDRef(database, spreads.front());
    const UIDRef frame = CreateTextFrame(spread, {}, false);
    GiveFreeName(NameKind::kItem, frame, GetName(story) + "-frame");
    ThreadFrames(story, {{frame.GetUID(), {0, kEndOfStory}}});
}
