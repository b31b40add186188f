#include <boost/tokenizer.hpp>
#include <optional>

#include "TextStriderImplementationIDs.h"
#include "attributes/CFCAttrImportExport.h"
#include "attributes/FCAttrImpExpUtils.h"
#include "attributes/NamedAttributeKinds.h"
#include "attributes/SessionWorkspace.h"
#include "host/attribute/AttributeValueInterfaces.h"
#include "host/core/Assert.h"
#include "host/core/StringUtils.h"
#include "plugins/FactoryRecord.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

using namespace FCAttrImpExpUtils;
namespace names = SavedQueryXMLNames;

constexpr UTF32TextChar kConditionSeparator = U'\t';

bool IsConditions(ClassID attribute) {
    return FindNamedAttributeKind(attribute) == NamedAttributeKind::kConditions;
}

/// The names of the conditions, each after a TAB but the first. Nothing when a condition is gone, or its name is
/// empty or holds a TAB: it would not read back, and the query would find text without it.
std::optional<WideString> JoinConditionNames(IDataBase* database, const std::vector<UID>& conditions) {
    WideString text;
    for (size_t i = 0; i < conditions.size(); ++i) {
        if (i > 0) text.push_back(kConditionSeparator);
        const InterfacePtr<IResource> condition(database, conditions[i]);
        if (!condition || condition->GetKind() != ResourceKind::kCondition) return std::nullopt;
        const WideString name = ToWide(condition->GetName());
        if (name.empty() || name.find(kConditionSeparator) != WideString::npos) return std::nullopt;
        text += name;
    }
    return text;
}

/// Empty names give nothing. Nothing when a name is of no condition: the list would set or find other conditions
/// than the query's, and a change that replaces conditions would strip the text of its own. Every name is looked up,
/// so that each one that is missing is told.
std::optional<std::vector<UID>> FindConditions(const WideString& text) {
    using Separator = boost::char_separator<UTF32TextChar>;
    const UTF32TextChar separators[] = {kConditionSeparator, 0};
    const boost::tokenizer<Separator, WideString::const_iterator, WideString> names(text, Separator(separators));
    std::vector<UID> conditions;
    bool isWhole = true;
    for (const WideString& name : names) {
        const UID condition = FindQueryObject(ResourceKind::kCondition, ToUTF8(name));
        if (condition) conditions.push_back(condition);
        isWhole = isWhole && condition;
    }
    return isWhole ? std::optional(std::move(conditions)) : std::nullopt;
}

/// The conditions of text, as their names separated by TABs.
class FCAttrImpExpUIDList final : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        if (!Assert(IsConditions(attrClass), "Unknown boss find")) return;
        const InterfacePtr<ITextAttrUIDList> list(this);
        IDataBase* database = GetSessionWorkspaceDataBase();
        if (!Assert(list, "iUIDListData") || !database) return;
        const std::optional<WideString> text = JoinConditionNames(database, list->Get());
        if (text) WriteAttributeElement(stream, elementName, attrClass, {{names::kValue, *text}});
    }

    bool Import(const IQXXMLDOMElement& element) override {
        const auto attrClass = ReadClass(element);
        const WideString* text = FindDataAttribute(element, names::kValue);
        const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        if (!attrClass || !IsConditions(*attrClass) || !text || !workspace) return false;
        const std::optional<std::vector<UID>> conditions = FindConditions(*text);
        if (!conditions) return false;
        const InterfacePtr<ITextAttrUIDList> list(this);
        if (!Assert(list, "newValue")) return false;
        list->Set(*conditions);
        return true;
    }
};

const Factory<FCAttrImpExpUIDList> kFactory(kFCAttrImpExpUIDListImpl);

}  // namespace
