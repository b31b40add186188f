/*
 * Gives documents a tree of XML elements and lets stretches of story text be tagged. An Element
 * holds its tag, content and children; it sits either on a plain structure element or on a start
 * tag, which marks text together with an end tag further on in the same thread. TagText inserts
 * such a pair, and GetTextSpan finds the partner again by counting depth, which works because
 * CanTag refuses ranges that would make pairs cross. VisitTree walks the tree, and the two Create
 * functions build elements directly.
 */
#include "xml/DocumentStructure.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "command/ActionCommand.h"
#include "core/BossTable.h"
#include "host/core/Session.h"
#include "host/core/StringUtils.h"
#include "host/layout/IDocument.h"
#include "host/text/ITextModel.h"
#include "text/StoryEditor.h"

namespace standin {
namespace {

class Element final : public CZQUnknown<IXMLElement> {
public:
    using CZQUnknown::CZQUnknown;

    UID GetTagUID() const override { return fTag; }
    XMLContentReference GetContentReference() const override { return fContent; }
    std::vector<UID> GetChildren() const override { return fChildren; }

    UIDRef GetStory() const override {
        // Three cases: a start tag is an owned item and knows its story; otherwise the content is
        // either a table, which is itself owned by a story, or the story's text model.
        if (const InterfacePtr<IOwnedItem> startTag{this}) return startTag->GetStory();
        const InterfacePtr<IOwnedItem> table(fContent.GetUIDRef());
        return table ? table->GetStory() : GetUIDRef(InterfacePtr<ITextModel>(fContent.GetUIDRef()));
    }

    void SetUp(UID tag, const XMLContentReference& content = {}, std::vector<UID> children = {}) {
        fTag = tag;
        fContent = content;
        fChildren = std::move(children);
    }

private:
    UID fTag;
    XMLContentReference fContent;
    std::vector<UID> fChildren;
};

bool IsXMLName(WideStringView name) {
    const auto canBegin = [](UTF32TextChar c) { return u_isIDStart(static_cast<UChar32>(c)) || c == '_' || c == ':'; };
    const auto canFollow = [&](UTF32TextChar c) {
        // What can begin a name can also follow, so the check of the whole name may include its
        // first character. "p.1" passes, while "1p" and the empty name fail.
        return canBegin(c) || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ID_CONTINUE) || c == '-' || c == '.';
    };
    return !name.empty() && canBegin(name.front()) && std::ranges::all_of(name, canFollow);
}

int32_t DepthChange(const Item& item) {
    return item.kind == kXMLStartTagBoss ? 1 : item.kind == kXMLEndTagBoss ? -1 : 0;
}

bool CanTag(const Story& story, RangeData range) {
    // The range must end before the last character of its thread. In a thread from 0 to 10, an end
    // of 9 is the furthest allowed.
    if (!story.store.Holds(range) || range.end >= story.items.ThreadRangeAt(range.start).end) return false;
    // A marker inserted inside another item's anchor would split it.
    if (story.items.IsInsideAnchor(range.start) || story.items.IsInsideAnchor(range.end)) return false;
    int32_t depth = 0;
    for (const Item* item : story.items.ItemsIn(range)) {
        depth += DepthChange(*item);
        // A total of 0 is not enough: an end tag followed by a start tag also adds up to 0, but
        // both have their partners outside the range.
        if (depth < 0) return false;
    }
    return depth == 0;
}

ErrorCode TagText(const UIDRef& storyRef, RangeData range, UID tag) {
    const InterfacePtr<Story> story(storyRef);
    // The checks run before the first insertion, so a refused range leaves the story untouched.
    if (!story || !storyRef.GetDataBase()->IsValidUID(tag) || !CanTag(*story, range)) return kFailure;
    StoryEditor editor(*story);
    const InterfacePtr<Element> element(storyRef.GetDataBase(), editor.InsertMarker(range.start, kXMLStartTagBoss));
    // The start marker has pushed the text one place on. For the range 3 to 7 it goes in at 3, the
    // text now fills 4 to 8, and the end marker belongs at 8.
    if (!element || !editor.InsertMarker(range.end + 1, kXMLEndTagBoss)) return kFailure;
    element->SetUp(tag);
    return kSuccess;
}

/// Answers whether the callback ended the visit.
bool VisitTree(const UIDRef& root, IXMLUtils::IXMLCallback& callback) {
    const InterfacePtr<IXMLElement> element(root);
    const auto visitChild = [&](UID child) { return VisitTree({root.GetDataBase(), child}, callback); };
    // Parents come before their children, and the first true answer stops the whole walk. An
    // element that cannot be found counts as not ended, so its siblings are still visited.
    return element && (callback.Visit(*element) || std::ranges::any_of(element->GetChildren(), visitChild));
}

class XMLUtils final : public CZQUnknown<IXMLUtils> {
public:
    using CZQUnknown::CZQUnknown;

    std::optional<RangeData> GetTextSpan(const XMLReference& element) const override {
        const InterfacePtr<IOwnedItem> startTag(element.Instantiate());
        const InterfacePtr<Story> story(startTag ? startTag->GetStory() : kInvalidUIDRef);
        if (!story) return std::nullopt;
        const TextIndex start = startTag->GetAnchorPosition();
        int32_t depth = 0;
        // The start tag itself raises the depth to 1, and the item that brings it back to 0 is its
        // partner. With a start tag at 3, an inner pair at 5 and 8 and an end tag at 12, the span
        // is 3 to 12; the end is the position of the end marker, not the one behind it.
        for (const Item* item : story->items.ItemsIn({start, story->items.ThreadRangeAt(start).end})) {
            depth += DepthChange(*item);
            if (depth == 0) return RangeData{start, story->items.AnchorOf(*item)};
        }
        // No partner was found in the thread: the start is still valid, but the end is not.
        return RangeData{start, kInvalidTextIndex};
    }

    void VisitElements(const XMLReference& element, IXMLCallback& callback) const override {
        VisitTree(element.GetUIDRef(), callback);
    }

    UID FindOrCreateTag(IDataBase* database, std::string_view name) const override {
        const InterfacePtr<IWorkspace> workspace = QueryWorkspaceOf(database);
        // A name that is not fit for XML creates nothing and yields kInvalidUID, as does a
        // database without a workspace.
        return workspace && IsXMLName(ToWide(name)) ? workspace->FindOrCreate(ResourceKind::kXMLTag, name)
                                                    : kInvalidUID;
    }

    InterfacePtr<ICommand> TagTextCmd(const UIDRef& story, RangeData range, UID tag) const override {
        // The arguments are copied into the command, and TagText checks the range when it runs,
        // against the text of that moment.
        return MakeCommand("Tag Text", [=] { return TagText(story, range, tag); });
    }
};

const BossTable kBosses{
    {kXMLElementBoss, {Host<Element>()}},
    {kXMLStartTagBoss, {Host<Element>()}},
    {kDocumentBoss, {Data<IXMLRootData>()}},
    {kUtilsBoss, {Host<XMLUtils>()}},
};

}  // namespace

UIDRef CreateStructureElement(const UIDRef& tag, const XMLContentReference& content, std::vector<UID> children) {
    // The element is made in the tag's database. The children must belong to it too, since
    // VisitTree looks them up in the database of their parent.
    const UIDRef element(tag.GetDataBase(), tag.GetDataBase()->NewUID(kXMLElementBoss));
    InterfacePtr<Element>(element)->SetUp(tag.GetUID(), content, std::move(children));
    return element;
}

UIDRef CreateStartTag(const UIDRef& tag) {
    const UIDRef element(tag.GetDataBase(), tag.GetDataBase()->NewUID(kXMLStartTagBoss));
    InterfacePtr<Element>(element)->SetUp(tag.GetUID());
    return element;
}

}  // namespace standin
