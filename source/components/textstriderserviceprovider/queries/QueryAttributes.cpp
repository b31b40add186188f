/*
 * Moves single format attributes between an attribute list and the XML of a saved query. In both
 * directions the codec on the attribute's boss comes first, and a handler made for the class
 * serves only where there is no codec and the caller allows the fallback. Export holds back values
 * that would read back differently and reports whether an element was started; import checks the
 * attribute's level before it reads anything into the list.
 */
#include "queries/QueryAttributes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "IFCAttrImportExport.h"
#include "IFCQueryAttrImpExp.h"
#include "host/core/ObjectModel.h"
#include "queries/QueryFormatSettings.h"
#include "queries/SavedQueryXMLNames.h"

namespace {

/// Passes everything on to `stream`, and tells whether anything was written.
class WrittenWatch final : public IXMLOutStream {
public:
    explicit WrittenWatch(IXMLOutStream& stream) : fStream(stream) {}

    void Push(const WideString& name, const XMLAttributeList& attributes, bool format) override {
        fWritten = true;
        fStream.Push(name, attributes, format);
    }
    void Pop(bool format) override { fStream.Pop(format); }
    void WriteElement(const WideString& name, const XMLAttributeList& attributes, bool format) override {
        fWritten = true;
        fStream.WriteElement(name, attributes, format);
    }
    ErrorCode Close() override { return fStream.Close(); }

    // Only Push and WriteElement count as output, so an Export that returns without starting an
    // element is reported as kUnnamed.
    AttributeExport Outcome() const { return fWritten ? AttributeExport::kWritten : AttributeExport::kUnnamed; }

private:
    IXMLOutStream& fStream;
    bool fWritten = false;
};

bool IsWholeAxis(ZQReal axis) {
    // Truncation leaves 2.0 alone but turns 2.5 into 2, so 2.5 is refused. NaN is refused because
    // it never equals itself, and the bounds turn away infinities, which truncation does not
    // change.
    return std::trunc(axis) == axis && axis >= std::numeric_limits<int32_t>::min() &&
           axis <= std::numeric_limits<int32_t>::max();
}

/// Whether the value holds more than its codec carries, and would read back as another: the stroke-type codec carries
/// the type's class alone, without the document's stroke style that draws it, and the font-style codec carries whole
/// design axes.
bool HoldsMoreThanItsCodecCarries(const AttributeBossList& list, ClassID attrClass) {
    if (const auto* stroke = list.Get<StrokeTypeValue>(attrClass)) return stroke->customStyle != kInvalidUID;
    const auto* style = list.Get<FontStyleValue>(attrClass);
    return style && !std::ranges::all_of(style->designAxes, IsWholeAxis);
}

}  // namespace

AttributeExport ExportAttribute(IXMLOutStream& stream, const AttributeBossList& list, int32_t index,
                                const WideString& elementName, AttributeHandlers handlers) {
    const ClassID attrClass = list.GetClassN(index);
    const InterfacePtr<IZQUnknown> boss = list.QueryBossN(index);
    // This has to come before the codec runs: once an element is in the stream, it cannot be taken
    // back through this interface.
    if (HoldsMoreThanItsCodecCarries(list, attrClass)) return AttributeExport::kUnnamed;
    WrittenWatch watch(stream);
    if (const InterfacePtr<IFCAttrImportExport> codec{boss}) {
        codec->Export(attrClass, watch, elementName);
        return watch.Outcome();
    }
    const auto handler = handlers == AttributeHandlers::kWithFallback ? CreateQueryAttrHandler(attrClass) : nullptr;
    if (!handler) return AttributeExport::kUnserved;
    handler->Export(boss, attrClass, watch, elementName);
    return watch.Outcome();
}

AttributeImport ImportAttribute(const IQXXMLDOMElement& element, bool findSide, AttributeHandlers handlers,
                                AttributeLevels levels, AttributeBossList& list, ClassID* attrClass) {
    const std::optional<int32_t> number = ReadNumber(element.FindAttribute(SavedQueryXMLNames::kClsId));
    if (!number) return AttributeImport::kFailed;
    *attrClass = ClassID(static_cast<uint32_t>(*number));
    // The class is already stored in `attrClass`, so the caller can name the attribute in any
    // outcome from here on. A class that the catalogue does not know passes this check and goes on
    // to the codec lookup.
    if (const AttributeInfo* info = AttributeCatalogue::Find(*attrClass);
        info && std::ranges::count(levels, info->level) == 0) {
        return AttributeImport::kMisplaced;
    }

    if (const auto codec = CreateObject<IFCAttrImportExport>(*attrClass)) {
        // The side is set before the element is read, and the list is changed only after a
        // successful read, so a failed import leaves it as it was.
        codec->SetFind(findSide);
        if (!codec->Import(element)) return AttributeImport::kFailed;
        list.ApplyAttribute(codec);
        return AttributeImport::kImported;
    }
    if (handlers == AttributeHandlers::kCodecOnly) return AttributeImport::kSkipped;
    const auto handler = CreateQueryAttrHandler(*attrClass);
    if (!handler) return AttributeImport::kSkipped;
    const InterfacePtr<IZQUnknown> boss = handler->Import(element);
    if (!boss) return AttributeImport::kFailed;
    list.ApplyAttribute(boss);
    return AttributeImport::kImported;
}
