/*
 * Collects what went wrong during a load and turns it into one line for the user. Problems are
 * either finished sentences or missing names with their role; both go into one list in order of
 * arrival, without duplicates. Describe walks that list and hands each stretch of missing names to
 * DescribeMissingRun, which groups them by role and words the clause. The free functions at the
 * end supply the role and place that such clauses are built from.
 */
#include "queries/QueryProblems.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "host/attribute/AttributeCatalogue.h"
#include "host/core/Session.h"
#include "host/layout/IDocument.h"

namespace {

// DescribeKind takes the row that it finds without a fallback, so a kind must have a row in this
// table before it can be passed there.
struct KindWords {
    ResourceKind kind;
    std::string_view words;
};

// clang-format off
constexpr KindWords kKindWords[] = {
    {ResourceKind::kSwatch,         "swatch"},
    {ResourceKind::kCharacterStyle, "character style"},
    {ResourceKind::kParagraphStyle, "paragraph style"},
    {ResourceKind::kObjectStyle,    "object style"},
    {ResourceKind::kFontFamily,     "font"},
    {ResourceKind::kLanguage,       "language"},
    {ResourceKind::kCondition,      "condition"},
    {ResourceKind::kStrokeStyle,    "stroke style"},
    {ResourceKind::kNumberingList,  "list style"},
    {ResourceKind::kKinsokuTable,   "kinsoku table"},
    {ResourceKind::kMojikumiTable,  "mojikumi table"},
    {ResourceKind::kNamedGrid,      "named grid"},
    {ResourceKind::kXMLTag,         "XML tag"},
};
// clang-format on

/// "fillColor" as "fill colour": the key of a document file, in the words and the spelling of the messages.
ZQString WordsOfKey(std::string_view key) {
    ZQString words;
    for (const char c : key) {
        // The cast matters because the character functions are undefined for negative values,
        // which a plain char can hold outside ASCII.
        const bool startsWord = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (startsWord && !words.empty()) words += ' ';
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "fill color" has its match at 5; five characters become six and the search resumes at 11,
    // just behind the new word.
    for (size_t at = 0; (at = words.find("color", at)) != ZQString::npos; at += std::size("colour") - 1) {
        words.replace(at, std::size("color") - 1, "colour");
    }
    return words;
}

ZQString Quoted(const ZQString& name) {
    return "\"" + name + "\"";
}

/// "A", "A and B", "A, B and C".
ZQString JoinAsList(const std::vector<ZQString>& items) {
    ZQString text;
    for (size_t i = 0; i < items.size(); ++i) {
        // With three items, the second gets ", " before it and the third " and "; with two, the
        // second is also the last and gets " and ".
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

/// Names that one role refers to, quoted.
struct RoleNames {
    ZQString role;
    std::vector<ZQString> names;
};

/// "fill colour" as "fill colours", "swatch" as "swatches".
ZQString Plural(const ZQString& words) {
    // Meant for the plain English words of this code: "swatch" gets "es", while "list style" and
    // "language" get a bare "s".
    const bool takesEs = words.ends_with("ch") || words.ends_with("sh") || words.ends_with('s') || words.ends_with('x');
    return words + (takesEs ? "es" : "s");
}

/// `the condition "Draft"`, `the conditions "Draft" and "Gone"`.
ZQString DescribeRoleNames(const RoleNames& group) {
    return "the " + (group.names.size() > 1 ? Plural(group.role) : group.role) + " " + JoinAsList(group.names);
}

/// A font is looked for among the installed fonts, anything else where the query is loaded.
ZQString WhereMissing(const MissingName& missing, const ZQString& place, bool several) {
    // The verb follows the number of names, and `place` goes unused for fonts: `are not
    // installed`, but `is not in docB.json`.
    const char* verb = several ? " are not " : " is not ";
    return verb + (missing.kind == ResourceKind::kFontFamily ? ZQString("installed") : "in " + place);
}

}  // namespace

void QueryProblems::Add(const ZQString& problem) {
    AddOnce(problem);
}

void QueryProblems::AddMissing(const ZQString& role, const MissingName& missing) {
    AddOnce(Missing{role, missing});
}

void QueryProblems::AddOnce(Problem problem) {
    // Two missing names are equal only if their roles match too, so one swatch missing from both
    // the fill colour and the stroke colour is kept twice.
    if (std::ranges::find(fProblems, problem) == fProblems.end()) fProblems.push_back(std::move(problem));
}

ZQString QueryProblems::Describe(const ZQString& place) const {
    ZQString text;
    for (auto problem = fProblems.begin(); problem != fProblems.end();) {
        const auto* reason = std::get_if<ZQString>(&*problem);
        // DescribeMissingRun moves `problem` past the names that it used, at least one each time,
        // so only a finished sentence needs the step below.
        text += (text.empty() ? "" : "; ") + (reason ? *reason : DescribeMissingRun(problem, place));
        if (reason) ++problem;
    }
    return text;
}

ZQString QueryProblems::DescribeMissingRun(std::vector<Problem>::const_iterator& problem, const ZQString& place) const {
    const MissingName& first = std::get<Missing>(*problem).name;
    const bool isFont = first.kind == ResourceKind::kFontFamily;
    std::vector<RoleNames> roles;
    size_t count = 0;
    for (; problem != fProblems.end(); ++problem, ++count) {
        const auto* missing = std::get_if<Missing>(&*problem);
        // A finished sentence ends the run, and so does a change between fonts and other names,
        // because the two end in different words.
        if (!missing || (missing->name.kind == ResourceKind::kFontFamily) != isFont) break;
        // Only neighbours are grouped: roles in the order A, A, B, A give three groups, which
        // keeps the order of the file.
        if (roles.empty() || roles.back().role != missing->role) roles.push_back({missing->role, {}});
        roles.back().names.push_back(Quoted(missing->name.name));
    }
    std::vector<ZQString> described;
    std::ranges::transform(roles, std::back_inserter(described), DescribeRoleNames);
    // `count` is the number of names, not of roles, so two conditions under one role still take
    // "are".
    return JoinAsList(described) + WhereMissing(first, place, count > 1);
}

ZQString DescribeAttribute(ClassID attribute) {
    const AttributeInfo* info = AttributeCatalogue::Find(attribute);
    return info ? WordsOfKey(info->name) : "attribute " + std::to_string(attribute.Get());
}

ZQString DescribeKind(ResourceKind kind) {
    return ZQString(std::ranges::find(kKindWords, kind, &KindWords::kind)->words);
}

ZQString DescribeRole(ClassID attribute, ResourceKind kind) {
    const AttributeInfo* info = AttributeCatalogue::Find(attribute);
    // An attribute that refers to a single resource is the clearer role, such as "fill colour" for
    // a swatch. In the other cases the words come from the kind.
    const bool namesOne = info && info->type.kind == ValueKind::kReference;
    return namesOne ? WordsOfKey(info->name) : DescribeKind(kind);
}

ZQString DescribeLookupPlace() {
    const InterfacePtr<IDocumentList> documents = QuerySessionInterface<IDocumentList>();
    // No document list and no front document both end as an invalid reference, and so as "the
    // application".
    const UIDRef front = documents ? documents->GetFrontDocument() : kInvalidUIDRef;
    if (!front) return "the application";
    const InterfacePtr<IDocument> document(front);
    return document && !document->GetName().empty() ? document->GetName() : "the document";
}
