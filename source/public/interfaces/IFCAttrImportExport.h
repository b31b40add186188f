#pragma once

#include "host/core/IZQUnknown.h"
#include "host/xml/XMLDOM.h"
#include "host/xml/XMLOutStream.h"

inline constexpr ZQIID IID_IFCATTRIMPORTEXPORT{0x8426};

/// The codec of an attribute boss: it writes the boss's value as one element of a saved query and reads it back.
/// Which attribute classes carry one is up to the host's boss definitions. The element is
///
///     <elementName cls_id="6913" value="Paper"/>
///
/// with "cls_id" first, then the data attributes of the codec's kind; some kinds add child elements. Whole numbers
/// are signed decimal, reals are in the shortest form that reads back as the same number, objects (swatches, fonts,
/// styles, languages, conditions) are written by name.
///
/// Writing: for each attribute of a list, QueryBossN(i) asked for this interface; Export(GetClassN(i), ...).
/// Reading: CreateObject<IFCAttrImportExport>(the class in "cls_id"); SetFind; Import; on true the list takes the
/// boss with ApplyAttribute. A class without a codec gives nil; the text panels then try CreateQueryAttrHandler.
class IFCAttrImportExport : public IZQUnknown {
public:
    static constexpr ZQIID kIID = IID_IFCATTRIMPORTEXPORT;

    /// Writes the element for this boss. It writes nothing when the value cannot be told: an object that cannot be
    /// named, or a boss without the value interface of the codec's kind (an assertion).
    virtual void Export(ClassID attrClass, IXMLOutStream& stream, const WideString& elementName) = 0;
    /// Sets this boss's value from the element, and answers whether it did; on false nothing is set. It fails when
    /// the element lacks a data attribute, a checked number does not convert, or a named object cannot be found.
    virtual bool Import(const IQXXMLDOMElement& element) = 0;

    /// Whether the element being read belongs to a find list (true, the start) or a change list. A font family in a
    /// find list must also be in use, where the workspace keeps a list of the fonts in use.
    virtual void SetFind(bool find) = 0;
    virtual bool GetFind() const = 0;
};
