/*
 * Turns an open document into one JSON object. WriteDocument makes a DocumentWriter, and its Write
 * adds styles and other resources, settings, stories, spreads and the XML structure in turn. Text
 * descends from WriteStory through threads and pieces, and a table cell leads back to WriteThread;
 * layout descends from WriteSpread through items and their children, and an anchored item crosses
 * from text into layout. A text frame names its story by the id that WriteStory gave it. Much that
 * has its default value is left out, so a missing key carries meaning.
 */
#include <algorithm>

#include "AttributeJson.h"
#include "DocumentJson.h"
#include "DocumentKeys.h"
#include "Names.h"
#include "StructureJson.h"
#include "Transcoding.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/database/IDataBase.h"
#include "host/layout/ITextPreferences.h"
#include "host/layout/Links.h"
#include "host/text/ITextStrand.h"
#include "layout/ItemAttributes.h"
#include "layout/ItemProperties.h"
#include "text/StoryBuilder.h"

using namespace documentkeys;
using namespace standin;

namespace {

/// Leaves out null, false, and an empty list or object.
void Put(Json& object, std::string_view key, Json value) {
    // An empty string and the number 0 are still written: empty() is false for a JSON string or
    // number, and 0 does not compare equal to false.
    if (!value.empty() && value != false) object[key] = std::move(value);
}

// Paragraph styles have two built-in names, the other two kinds one each. The name alone does not
// keep a style out, as PutResources also asks that it has no attributes.
bool IsBuiltInStyle(std::string_view name, ResourceKind kind) {
    if (kind == ResourceKind::kCharacterStyle) return name == kRootCharacterStyleName;
    if (kind == ResourceKind::kObjectStyle) return name == kRootObjectStyleName;
    return name == kRootParagraphStyleName || name == kNormalParagraphStyleName;
}

// A built-in name is not enough: the colour must also equal that of the swatch of the same name in
// the session's workspace. A black swatch that was given another colour in this document is
// therefore written.
bool IsBuiltInSwatch(std::string_view name, const SwatchColor& color) {
    if (name != kNoneSwatchName && name != kPaperSwatchName && name != kBlackSwatchName) return false;
    const InterfacePtr<IWorkspace> application = GetExecutionContextSession()->QueryWorkspace();
    const UIDRef original(GetDataBase(application), application->Find(ResourceKind::kSwatch, name));
    return InterfacePtr<ISwatch>(original)->GetColor() == color;
}

ItemKind GetItemKind(const UIDRef& item) {
    const InterfacePtr<IFrameContent> frame(item);
    if (!frame) return ItemKind::kGroup;
    // Asked before the content kind, since the switch below has no case for a text path and would
    // class it by its content instead.
    if (const InterfacePtr<ITextPathFrame> path{item}; path && path->IsTextPath()) return ItemKind::kTextPath;
    // clang-format off
    switch (frame->GetContentKind()) {
        case FrameContentKind::kUnassigned: return ItemKind::kUnassigned;
        case FrameContentKind::kText:       return ItemKind::kText;
        case FrameContentKind::kFrameGrid:  return ItemKind::kFrameGrid;
        default:                            return ItemKind::kGraphic;
    }
    // clang-format on
}

class DocumentWriter {
public:
    explicit DocumentWriter(const UIDRef& document)
        : fDocument(document), fDataBase(document.GetDataBase()), fWorkspace(QueryWorkspaceOf(fDataBase)) {}

    Json Write() const {
        Json document = Json::object();
        // Room for every key at once: a member that moves as the object grows is copied whole, a story's long text
        // with it.
        constexpr size_t kOtherKeys = 7;  // swatches, variables, typographersQuotes, layers, stories, spreads, xml
        // The reserve is large enough just as long as the count is right: a new top-level key
        // outside the two tables has to be added to kOtherKeys.
        document.get_ref<Json::object_t&>().reserve(std::size(kStyleTables) + std::size(kNameLists) + kOtherKeys);
        PutResources(document);
        PutSettings(document);
        for (const UID story : InterfacePtr<IStoryList>(fDocument)->GetStories()) {
            document["stories"].push_back(WriteStory(Ref(story)));
        }
        std::vector<UID> spreads;  // both kinds in the order of their creation, on which that of threaded frames rests
        // Merging relies on each list being in ascending order already: spreads 10 and 30 with
        // master 20 come out as 10, 20, 30. Appending one list to the other would lose the order
        // of creation.
        std::ranges::merge(InterfacePtr<ISpreadList>(fDocument)->GetSpreads(),
                           InterfacePtr<ISpreadList>(fDocument, IID_IMASTERSPREADLIST)->GetSpreads(),
                           std::back_inserter(spreads));
        for (const UID spread : spreads) document["spreads"].push_back(WriteSpread(Ref(spread)));
        if (const UID root = InterfacePtr<IXMLRootData>(fDocument)->Get()) document["xml"] = WriteStructure(Ref(root));
        return document;
    }

private:
    UIDRef Ref(UID uid) const { return {fDataBase, uid}; }

    void PutResources(Json& document) const {
        for (const UID swatch : fWorkspace->List(ResourceKind::kSwatch)) {
            const ZQString name = GetResourceName(Ref(swatch));
            const SwatchColor& color = InterfacePtr<ISwatch>(Ref(swatch))->GetColor();
            if (!name.empty() && !IsBuiltInSwatch(name, color)) document["swatches"][name] = WriteColor(color);
        }
        for (const auto& [key, kind] : kNameLists) {
            for (const UID uid : fWorkspace->List(kind)) document[key].push_back(GetResourceName(Ref(uid)));
        }
        for (const auto& [key, kind] : kStyleTables) {
            for (const UID style : fWorkspace->List(kind)) {
                const ZQString name = GetResourceName(Ref(style));
                const AttributeBossList& attributes = InterfacePtr<IStyleAttributes>(Ref(style))->GetAttributes();
                // Both conditions are needed: a built-in style with attributes of its own is
                // written, and so is a user's style without any, whose name would otherwise be
                // lost.
                if (attributes.IsEmpty() && IsBuiltInStyle(name, kind)) continue;
                document[key][name] = WriteAttributes(attributes, fDataBase);
            }
        }
    }

    void PutSettings(Json& document) const {
        for (const AddVariableInfo& variable : InterfacePtr<ITextVariableTable>(fWorkspace)->Get()) {
            document["variables"][variable.name] = NameOf(variable.type, kVariableTypes);
        }
        if (!InterfacePtr<ITextPreferences>(fWorkspace)->GetUseTypographersQuotes())
            document["typographersQuotes"] = false;
        for (const UID uid : GetLayers(fDataBase)) {
            const InterfacePtr<ILayer> layer(Ref(uid));
            // The default layer is left out while it is visible and unlocked. Once hidden or
            // locked it is written like the others, with all three members.
            if (layer->GetName() == kDefaultLayerName && layer->IsVisible() && !layer->IsLocked()) continue;
            document["layers"].push_back(
                {{"name", layer->GetName()}, {"visible", layer->IsVisible()}, {"locked", layer->IsLocked()}});
        }
    }

    /// Each piece's text is read from the story itself, the one copy of a long text being its UTF-8.
    Json WriteStory(const UIDRef& ref) const {
        const StoryContent content = ReadStoryOutline(ref);
        const StoryText text = InterfacePtr<ITextStrand>(ref)->GetText();
        Json story{{"id", GetName(ref)}};
        story["content"] = WriteThread(content.main, text);
        Put(story, "locked", content.isLocked);
        Put(story, "endnotes", content.isEndnoteStory);
        if (InterfacePtr<IFrameList>(ref)->GetFrameCount() == 0) story["placed"] = false;
        return story;
    }

    // Also writes table cells and the threads of owned items, whose ranges count within the same
    // story text. A thread without pieces gives an empty list.
    Json WriteThread(const ThreadContent& thread, const StoryText& text) const {
        Json pieces = Json::array();
        for (const ContentPiece& piece : thread) pieces.push_back(WritePiece(piece, text));
        return pieces;
    }

    /// What the piece is comes first, then how it is formatted, as people write it.
    Json WritePiece(const ContentPiece& content, const StoryText& text) const {
        Json piece = Json::object();
        if (content.item) {
            PutOwnedItem(piece, *content.item, text);
        } else {
            const auto [front, back] = text.Slice(content.range);
            // A U+000D stays one in a document.
            constexpr std::string_view kReturn = "\r";
            piece["text"] = Narrow("", {{front, kReturn}, {back, kReturn}}, "");
        }
        Put(piece, "characterStyle", WriteResource(Ref(content.format.characterStyle)));
        Put(piece, "paragraphStyle", WriteResource(Ref(content.format.paragraphStyle)));
        Put(piece, "attributes", WriteAttributes(content.format.attributes, fDataBase));
        // Text without formatting shrinks to a bare string: {"text": "Hello"} becomes "Hello".
        // With a paragraph style beside it the object stays, and an owned item stays an object
        // even with a single key, which tells what it is.
        if (!content.item && piece.size() == 1) return std::move(piece["text"]);
        return piece;
    }

    void PutOwnedItem(Json& piece, const ItemContent& item, const StoryText& text) const {
        PutOwnedItemKind(piece, item, text);
        if (const ZQString id = GetName(Ref(item.uid)); !id.empty()) piece["id"] = id;
        if (item.kind == kTableBoss) Put(piece, "tableAttributes", WriteAttributes(item.tableAttributes, fDataBase));
    }

    // Kinds with a form of their own are tested first. For the rest the threads decide: without
    // any the item is a marker, otherwise its first thread is written under the name of its kind.
    void PutOwnedItemKind(Json& piece, const ItemContent& item, const StoryText& text) const {
        if (item.kind == kTableBoss) {
            PutTable(piece, item, text);
        } else if (item.kind == kXMLStartTagBoss) {
            piece["startTag"] = GetResourceName(Ref(InterfacePtr<IXMLElement>(Ref(item.uid))->GetTagUID()));
        } else if (item.kind == kInlineAnchorBoss) {
            // The item is the anchor's first child, so the anchor must have one: front() on an
            // empty list is undefined.
            piece["anchored"] = WriteItem(Ref(InterfacePtr<IHierarchy>(Ref(item.uid))->GetChildren().front()));
        } else if (item.kind == kTextVariableBoss) {
            piece["variable"] = item.variableName;
        } else if (item.threads.empty()) {
            piece["marker"] = NameOf(item.kind, kMarkers);
        } else {
            piece[NameOf(item.kind, kThreadItems)] = WriteThread(item.threads.front(), text);
        }
    }

    // Cells are numbered row by row from 0, so with 3 columns cell 4 falls in row 4 / 3 = 1, the
    // second row. A cell without attributes is just its list of pieces; with them it becomes an
    // object that holds "attributes" and "content".
    void PutTable(Json& piece, const ItemContent& table, const StoryText& text) const {
        for (size_t i = 0; i < table.threads.size(); ++i) {
            Json cell = Json::object();
            if (i < table.cellAttributes.size())
                Put(cell, "attributes", WriteAttributes(table.cellAttributes[i], fDataBase));
            (cell.empty() ? cell : cell["content"]) = WriteThread(table.threads[i], text);
            piece["table"][i / table.columns].push_back(std::move(cell));
        }
    }

    Json WriteSpread(const UIDRef& ref) const {
        Json spread = Json::object();
        Put(spread, "master", InterfacePtr<IMasterSpread>(ref) != nullptr);
        spread["items"] = Json::array();
        PutChildren(spread, ref);
        return spread;
    }

    void PutChildren(Json& object, const UIDRef& parent) const {
        for (const UID child : InterfacePtr<IHierarchy>(parent)->GetChildren()) {
            // A class that has no name among the graphic formats is an ordinary item and goes back
            // through WriteItem, which is how nested groups are reached.
            if (NameOf(fDataBase->GetClass(child), kGraphicFormats).empty()) {
                object["items"].push_back(WriteItem(Ref(child)));
            } else {
                object["graphic"] = WriteGraphic(Ref(child));
            }
        }
    }

    Json WriteItem(const UIDRef& ref) const {
        Json item{{"id", GetName(ref)}, {"kind", NameOf(GetItemKind(ref), kItemKinds)}};
        const ItemState state = GetItemState(ref);
        for (const auto& [key, flag] : kItemFlags) Put(item, key, state.*flag);
        if (const InterfacePtr<ILayer> layer{Ref(state.layer)}) item["layer"] = layer->GetName();
        const UID style = InterfacePtr<ItemProperties>(ref)->GetObjectStyle();
        if (style != fWorkspace->GetRootStyle(ResourceKind::kObjectStyle))
            Put(item, "objectStyle", WriteResource(Ref(style)));
        Put(item, "attributes", WriteAttributes(GetItemOverrides(ref), fDataBase));
        if (const InterfacePtr<ITextFrame> frame{ref}) {
            PutShownText(item, ref.GetUID(), Ref(frame->GetStoryUID()));
        } else {
            PutChildren(item, ref);
        }
        return item;
    }

    static void PutShownText(Json& item, UID frame, const UIDRef& story) {
        item["story"] = GetName(story);
        const InterfacePtr<IFrameList> frames(story);
        const RangeData shown = frames->GetNthFrame(frames->GetFrameIndex(frame)).range;
        // A length is needed just where the frame stops before the story's main text does. With a
        // span of 100 and frames showing 0 to 40 and 40 to 100, the first gets length 40 and the
        // second none.
        if (shown.end < InterfacePtr<ITextModel>(story)->GetPrimaryStoryThreadSpan()) item["length"] = shown.Length();
    }

    Json WriteGraphic(const UIDRef& ref) const {
        Json graphic{{"format", NameOf(fDataBase->GetClass(ref.GetUID()), kGraphicFormats)}};
        for (const UID link : InterfacePtr<ILinkManager>(fDocument)->GetLinkResources(ref.GetUID())) {
            graphic["link"] = InterfacePtr<ILinkResource>(Ref(link))->Get();
        }
        Put(graphic, "colors", WriteAttributeValue(GetFileColors(ref), fDataBase));
        return graphic;
    }

    UIDRef fDocument;
    // Must stay declared before fWorkspace, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    IDataBase* fDataBase;
    InterfacePtr<IWorkspace> fWorkspace;
};

}  // namespace

Json WriteDocument(const UIDRef& document) {
    return DocumentWriter(document).Write();
}
