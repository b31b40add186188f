#include "PlainText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "DocumentJson.h"
#include "Names.h"
#include "Transcoding.h"
#include "attribute/AttributeTable.h"
#include "core/BossTable.h"
#include "host/attribute/TextAttributeIDs.h"
#include "host/core/StringUtils.h"
#include "host/text/ITextModel.h"
#include "host/text/ITextStrand.h"
#include "host/text/OwnedItems.h"
#include "host/text/TextChar.h"
#include "layout/Layout.h"
#include "text/StoryBuilder.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Keeps every index, and the growth by a change-all, well within a TextIndex.
constexpr size_t kMostBytes = size_t{1} << 30;

/// On a paragraph end that was not the file's usual one. As an attribute it follows edits and their undoing.
constexpr ClassID kTextAttrLineEndBoss{0xF001};
const standin::AttributeTable kAttributes{
    {kTextAttrLineEndBoss, "lineEnd", AttributeLevel::kCharacter, standin::valuetypes::kInt32},
};

struct FileForm {
    bool hasByteOrderMark = false;
    LineEnd usualLineEnd = kLineFeed;
    /// What the story's closing U+000D stands for.
    std::string_view finalLineEnd = kLineEndBytes[kLineFeed];
};

using IFileForm = IData<FileForm, 0xF002>;
const standin::BossTable kBosses{{kDocumentBoss, {standin::Data<IFileForm>()}}};

/// Calls `visit(line, lineEnd)` for every line that has an end, and answers with the rest.
template <class Visitor>
std::string_view SplitLines(std::string_view text, Visitor visit) {
    while (true) {
        const auto length = std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; }) - text.begin();
        const std::string_view rest = text.substr(length);
        if (rest.empty()) return text;
        const LineEnd end = rest.starts_with("\r\n") ? kReturnAndLineFeed : rest[0] == '\r' ? kReturn : kLineFeed;
        visit(text.substr(0, length), end);
        text = rest.substr(kLineEndBytes[end].size());
    }
}

/// Takes the byte-order mark and the final line end off `text`.
FileForm TakeForm(std::string_view& text) {
    FileForm form{.hasByteOrderMark = text.starts_with(kByteOrderMark), .finalLineEnd = {}};
    if (form.hasByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    // Most files end their lines with line feeds alone, which takes no counting.
    if (text.find('\r') == std::string_view::npos) {
        if (text.ends_with('\n')) form.finalLineEnd = kLineEndBytes[kLineFeed];
        text.remove_suffix(form.finalLineEnd.size());
        return form;
    }

    std::array<size_t, kLineEndCount> counts{};
    const std::string_view unended = SplitLines(text, [&](std::string_view, LineEnd end) {
        ++counts[end];
        form.finalLineEnd = kLineEndBytes[end];
    });
    form.usualLineEnd = static_cast<LineEnd>(std::ranges::max_element(counts) - counts.begin());
    if (!unended.empty()) form.finalLineEnd = {};
    text.remove_suffix(form.finalLineEnd.size());
    return form;
}

[[noreturn]] void ThrowInvalidUTF8(std::string_view bytes) {
    const size_t offset = StringUtils::FindInvalidUTF8(bytes).value_or(0);
    const auto line = std::ranges::count(bytes.substr(0, offset), '\n') + 1;
    throw InputError("invalid UTF-8 at byte " + std::to_string(offset + 1) + ", in line " + std::to_string(line));
}

UIDRef GetOnlyStory(const UIDRef& document) {
    const std::vector<UID>& stories = InterfacePtr<IStoryList>(document)->GetStories();
    const InterfacePtr<ITextModel> model(document.GetDataBase(), stories.size() == 1 ? stories[0] : kInvalidUID);
    if (!model || model->TotalLength() != model->GetPrimaryStoryThreadSpan()) {
        throw InputError("a text file holds one story without footnotes, tables or notes; save as .json");
    }
    return GetUIDRef(model);
}

/// The story's text as stretches with one line end each, in order.
std::vector<Stretch> ReadStretches(const UIDRef& story, const FileForm& form) {
    const StoryText text = InterfacePtr<ITextStrand>(story)->GetText();
    std::vector<Stretch> stretches;
    // The anchor of an object or a tag's marker is no text, and so leaves no trace.
    for (const standin::FormatRun& run : standin::ReadTextRuns(story)) {
        const auto end = run.format.attributes.GetOr<int32_t>(kTextAttrLineEndBoss, form.usualLineEnd);
        const std::string_view lineEnd = kLineEndBytes[end >= 0 && end < kLineEndCount ? end : form.usualLineEnd];
        for (const WideStringView part : text.Slice(run.range)) {
            if (!part.empty()) stretches.push_back({part, lineEnd});
        }
    }
    return stretches;
}

}  // namespace

void ReadPlainText(std::string_view bytes, const UIDRef& document) {
    if (bytes.size() > kMostBytes) throw InputError("the file is too large");
    std::string_view text = bytes;
    const FileForm form = TakeForm(text);
    InterfacePtr<IFileForm>(document)->Set(form);
    standin::LargeText characters;
    // Room for the closing U+000D as well; what a text of long characters does not use takes no memory.
    characters.reserve(text.size() + 1);
    const std::optional<std::vector<UnusualLineEnd>> unusual = AppendWidened(text, form.usualLineEnd, characters);
    if (!unusual) ThrowInvalidUTF8(bytes);
    std::vector<standin::FormatRun> marks;
    marks.reserve(unusual->size());
    for (const auto [position, end] : *unusual) {
        marks.push_back({{position, position + 1}, {.attributes = {{kTextAttrLineEndBoss, int32_t{end}}}}});
    }
    const UIDRef story = standin::CreateStory(document.GetDataBase(), std::move(characters), marks);
    standin::AddStory(story);
    GiveFreeName(NameKind::kStory, story, "main");
    PlaceInNewFrame(story);
}

ZQString WritePlainText(const UIDRef& document) {
    const FileForm& form = InterfacePtr<IFileForm>(document)->Get();
    return Narrow(form.hasByteOrderMark ? kByteOrderMark : "", ReadStretches(GetOnlyStory(document), form),
                  form.finalLineEnd);
}

void CheckPlainTextCanHold(const UIDRef& document) {
    if (HoldsObjectMarker(document)) {
        throw InputError("a text file holds no page numbers or text variables; save as .json");
    }
}

bool HoldsObjectMarker(const UIDRef& document) {
    const UIDRef story = GetOnlyStory(document);
    // A variable is an item, and a page number a U+0018 with its attribute. A story read from a text file mostly has
    // neither, which spares it a look at every character.
    const InterfacePtr<ITextModel> model(story);
    const bool hasItems = !InterfacePtr<IOwnedItemStrand>(story)->CollectOwnedItems({0, model->TotalLength()}).empty();
    const bool hasPageNumbers = std::ranges::any_of(standin::ReadTextRuns(story), [](const standin::FormatRun& run) {
        return run.format.attributes.Has(kTextAttrPageNumberBoss);
    });
    if (!hasItems && !hasPageNumbers) return false;
    // A U+0018 read from a file is a character like any other; one that shows a page number or a variable is not.
    const StoryText text = InterfacePtr<ITextStrand>(story)->GetText();
    if (!Contains(text.Front(), kTextChar_ObjectMarker) && !Contains(text.Back(), kTextChar_ObjectMarker)) return false;
    return std::ranges::any_of(standin::ReadStory(story).main, [](const standin::ContentPiece& piece) {
        const bool isVariable = piece.item && piece.item->kind == kTextVariableBoss;
        return isVariable ||
               (Contains(piece.text, kTextChar_ObjectMarker) && piece.format.attributes.Has(kTextAttrPageNumberBoss));
    });
}
