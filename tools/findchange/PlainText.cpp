#include "PlainText.h"

#include <algorithm>
#include <array>

#include "DocumentJson.h"
#include "Names.h"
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

/// Indexes kLineEndBytes.
enum LineEnd : int32_t { kLineFeed, kReturnAndLineFeed, kReturn, kLineEndCount };
constexpr std::string_view kLineEndBytes[kLineEndCount] = {"\n", "\r\n", "\r"};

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

standin::ThreadContent MakeParagraphs(std::string_view text, LineEnd usualLineEnd) {
    standin::ThreadContent pieces;
    ZQString plain;
    plain.reserve(text.size());
    const auto finishPiece = [&] {
        if (!plain.empty()) pieces.push_back({ToWide(plain)});
        plain.clear();
    };
    const std::string_view lastLine = SplitLines(text, [&](std::string_view line, LineEnd end) {
        plain += line;
        if (end == usualLineEnd) return plain.push_back('\r');
        finishPiece();
        pieces.push_back({{kTextChar_CR}, {.attributes = {{kTextAttrLineEndBoss, int32_t{end}}}}});
    });
    plain += lastLine;
    finishPiece();
    return pieces;
}

void CheckIsText(std::string_view bytes) {
    if (bytes.size() > kMostBytes) throw InputError("the file is too large");
    if (const std::optional<size_t> offset = StringUtils::FindInvalidUTF8(bytes)) {
        const auto line = std::ranges::count(bytes.substr(0, *offset), '\n') + 1;
        throw InputError("invalid UTF-8 at byte " + std::to_string(*offset + 1) + ", in line " + std::to_string(line));
    }
}

UIDRef GetOnlyStory(const UIDRef& document) {
    const std::vector<UID>& stories = InterfacePtr<IStoryList>(document)->GetStories();
    const InterfacePtr<ITextModel> model(document.GetDataBase(), stories.size() == 1 ? stories[0] : kInvalidUID);
    if (!model || model->TotalLength() != model->GetPrimaryStoryThreadSpan()) {
        throw InputError("a text file holds one story without footnotes, tables or notes; save as .json");
    }
    return GetUIDRef(model);
}

void AppendLines(WideStringView text, std::string_view lineEnd, ZQString& bytes) {
    for (size_t length; (length = text.find(kTextChar_CR)) != WideStringView::npos; text.remove_prefix(length + 1)) {
        bytes += ToUTF8(text.substr(0, length));
        bytes += lineEnd;
    }
    bytes += ToUTF8(text);
}

}  // namespace

void ReadPlainText(ZQString bytes, const UIDRef& document) {
    CheckIsText(bytes);
    std::string_view text = bytes;
    const FileForm form = TakeForm(text);
    InterfacePtr<IFileForm>(document)->Set(form);
    const standin::StoryContent content{MakeParagraphs(text, form.usualLineEnd)};
    ZQString().swap(bytes);  // frees them before the story takes its own memory

    const UIDRef story = standin::CreateStory(document.GetDataBase(), content);
    standin::AddStory(story);
    GiveFreeName(NameKind::kStory, story, "main");
    PlaceInNewFrame(story);
}

ZQString WritePlainText(const UIDRef& document) {
    const FileForm& form = InterfacePtr<IFileForm>(document)->Get();
    ZQString bytes(form.hasByteOrderMark ? kByteOrderMark : "");
    // The piece of an anchored object or a tag's marker has no text, and so leaves no trace.
    for (const standin::ContentPiece& piece : standin::ReadStory(GetOnlyStory(document)).main) {
        const auto end = piece.format.attributes.GetOr<int32_t>(kTextAttrLineEndBoss, form.usualLineEnd);
        AppendLines(piece.text, kLineEndBytes[end >= 0 && end < kLineEndCount ? end : form.usualLineEnd], bytes);
    }
    bytes += form.finalLineEnd;
    return bytes;
}

void CheckPlainTextCanHold(const UIDRef& document) {
    if (HoldsObjectMarker(document)) {
        throw InputError("a text file holds no page numbers or text variables; save as .json");
    }
}

bool HoldsObjectMarker(const UIDRef& document) {
    const UIDRef story = GetOnlyStory(document);
    // A U+0018 read from a file is a character like any other; one that shows a page number or a variable is not.
    const StoryText text = InterfacePtr<ITextStrand>(story)->GetText();
    if (!Contains(text.Front(), kTextChar_ObjectMarker) && !Contains(text.Back(), kTextChar_ObjectMarker)) return false;
    return std::ranges::any_of(standin::ReadStory(story).main, [](const standin::ContentPiece& piece) {
        const bool isVariable = piece.item && piece.item->kind == kTextVariableBoss;
        return isVariable ||
               (Contains(piece.text, kTextChar_ObjectMarker) && piece.format.attributes.Has(kTextAttrPageNumberBoss));
    });
}
