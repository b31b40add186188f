#pragma once

#include "attributes/CFCAttrImportExport.h"
#include "attributes/FCAttrImpExpUtils.h"
#include "host/core/Assert.h"
#include "queries/SavedQueryXMLNames.h"

/// A codec whose value is one value of `ValueInterface`, carried in "value":
///
///     <TextAttribute cls_id="6920" value="1"/>
///
/// `Text` turns the value into text (`Write`) and back (`Read`, nothing for text that it refuses). `kMissing` is
/// reported when the boss lacks the value interface; then the codec writes nothing and sets nothing.
template <class ValueInterface, class Text, const char* kMissing>
class FCValueCodec : public CFCAttrImportExport {
public:
    using CFCAttrImportExport::CFCAttrImportExport;

    void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) override {
        const InterfacePtr<ValueInterface> value(this);
        if (!Assert(value, kMissing)) return;
        FCAttrImpExpUtils::WriteAttributeElement(stream, elementName, attrClass,
                                                 {{SavedQueryXMLNames::kValue, Text::Write(value->Get())}});
    }

    bool Import(const IQXXMLDOMElement& element) override {
        const WideString* text = FCAttrImpExpUtils::FindDataAttribute(element, SavedQueryXMLNames::kValue);
        const auto read = text ? Text::Read(*text) : std::nullopt;
        if (!read) return false;
        const InterfacePtr<ValueInterface> value(this);
        if (!Assert(value, "newValue")) return false;
        value->Set(*read);
        return true;
    }
};

/// Whole numbers of any width, and enumerations, as signed 32-bit decimal. A narrower number keeps the low bits of
/// what it reads. Checked: text that is not a number is refused; otherwise it reads as 0.
template <class T, bool kChecked>
struct WholeNumberText {
    static WideString Write(T value) { return FCAttrImpExpUtils::NumberToText(static_cast<int32_t>(value)); }

    static std::optional<T> Read(const WideString& text) {
        if constexpr (kChecked) {
            const auto number = FCAttrImpExpUtils::ReadCheckedNumber(text);
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else {
            return static_cast<T>(FCAttrImpExpUtils::ReadNumber(text));
        }
    }
};

/// A class as the signed decimal of its 32 bits. `IsAccepted` may refuse a class that was read.
template <bool (*IsAccepted)(ClassID) = nullptr>
struct ClassText {
    static WideString Write(ClassID value) {
        return FCAttrImpExpUtils::NumberToText(static_cast<int32_t>(value.Get()));
    }

    static std::optional<ClassID> Read(const WideString& text) {
        const auto number = FCAttrImpExpUtils::ReadCheckedNumber(text);
        if (!number) return std::nullopt;
        const ClassID read(static_cast<uint32_t>(*number));
        if constexpr (IsAccepted != nullptr) {
            if (!IsAccepted(read)) return std::nullopt;
        }
        return read;
    }
};
