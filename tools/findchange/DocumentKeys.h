/*
 * Constant tables pair each word with a resource kind, a class ID, an item kind or a pointer to a
 * member. A table can be searched from either side, word to value when reading and value to word
 * when writing, so neither column should hold a duplicate. Changing a word changes the file
 * format, and files that use the old word no longer match.
 */
#pragma once

#include "host/attribute/Resources.h"
#include "host/text/OwnedItems.h"
#include "host/text/TextMarkers.h"
#include "layout/Layout.h"
#include "xml/DocumentStructure.h"

/// The words of a document file that its reader and its writer both look up.
namespace documentkeys {

// The same pair that AsOneOf and NameOf are given elsewhere, so a table can be passed to them as
// it is.
template <class T>
using Key = std::pair<std::string_view, T>;

/// Objects that map a name to attributes.
inline constexpr Key<ResourceKind> kStyleTables[] = {
    {"characterStyles", ResourceKind::kCharacterStyle},
    {"paragraphStyles", ResourceKind::kParagraphStyle},
    {"objectStyles", ResourceKind::kObjectStyle},
};

/// Lists of things that have nothing but a name.
inline constexpr Key<ResourceKind> kNameLists[] = {
    {"conditions", ResourceKind::kCondition},
    {"strokeStyles", ResourceKind::kStrokeStyle},
    {"numberingLists", ResourceKind::kNumberingList},
    {"kinsokuTables", ResourceKind::kKinsokuTable},
    {"mojikumiTables", ResourceKind::kMojikumiTable},
    {"namedGrids", ResourceKind::kNamedGrid},
    {"xmlTags", ResourceKind::kXMLTag},
};

inline constexpr Key<ClassID> kVariableTypes[] = {
    {"creationDate", kCreationDateVariableBoss},       {"modificationDate", kModificationDateVariableBoss},
    {"outputDate", kOutputDateVariableBoss},           {"fileName", kFileNameVariableBoss},
    {"chapterNumber", kChapterNumberVariableBoss},     {"lastPage", kLastPageVariableBoss},
    {"paragraphHeader", kParagraphHeaderVariableBoss}, {"characterHeader", kCharacterHeaderVariableBoss},
    {"customText", kCustomTextVariableBoss},           {"caption", kCaptionVariableBoss},
};

/// Pieces of content whose value is one thread.
inline constexpr Key<ClassID> kThreadItems[] = {
    {"footnote", kFootnoteBoss},
    {"note", kNoteBoss},
    {"hiddenText", kHiddenTextBoss},
};

/// The values of "marker".
inline constexpr Key<ClassID> kMarkers[] = {
    {"index", kIndexMarkerBoss},
    {"endnote", kEndnoteAnchorBoss},
    {"deletedText", kDeletedTextBoss},
    {"endTag", standin::kXMLEndTagBoss},
};

// kUnassigned comes first and is therefore zero, the kind that a value-initialised ItemKind has.
enum class ItemKind { kUnassigned, kText, kFrameGrid, kTextPath, kGraphic, kGroup };

inline constexpr Key<ItemKind> kItemKinds[] = {
    {"unassigned", ItemKind::kUnassigned}, {"text", ItemKind::kText},       {"frameGrid", ItemKind::kFrameGrid},
    {"textPath", ItemKind::kTextPath},     {"graphic", ItemKind::kGraphic}, {"group", ItemKind::kGroup},
};

// Pointers to members let one loop read or set every flag through `state.*flag`, so a further flag
// of ItemState needs only a row here.
inline constexpr Key<bool standin::ItemState::*> kItemFlags[] = {
    {"locked", &standin::ItemState::locked},
    {"hidden", &standin::ItemState::hidden},
    {"pasteboard", &standin::ItemState::onPasteboard},
};

// The class alone tells the format, so a graphic of a class without a row has no word in this
// table.
inline constexpr Key<ClassID> kGraphicFormats[] = {
    {"image", standin::kImageBoss},
    {"pdf", standin::kPDFBoss},
    {"eps", standin::kEPSBoss},
    {"qrCode", standin::kQRCodeBoss},
};

}  // namespace documentkeys
