#pragma once

#include <optional>

#include "host/text/ITableModel.h"

/// What an XML element holds: a story, a table, one cell of a table, or nothing but text and other elements.
class XMLContentReference {
public:
    XMLContentReference() = default;
    explicit XMLContentReference(const UIDRef& object, std::optional<GridAddress> cell = std::nullopt)
        : fObject(object), fCell(cell) {}

    /// The story or the table.
    const UIDRef& GetUIDRef() const { return fObject; }
    UID GetUID() const { return fObject.GetUID(); }
    bool IsTable() const { return !fCell && InterfacePtr<ITableModel>(fObject); }
    bool IsTableCell() const { return fCell.has_value(); }
    /// Of a cell; otherwise empty.
    GridArea GetGridArea() const { return fCell ? GridArea::Of(*fCell) : GridArea(); }

private:
    UIDRef fObject;
    std::optional<GridAddress> fCell;
};

class IXMLElement : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xBF02};

    /// A resource of the kind kXMLTag.
    virtual UID GetTagUID() const = 0;
    virtual XMLContentReference GetContentReference() const = 0;
    /// The story in which its text, table or cell lies, or which it holds.
    virtual UIDRef GetStory() const = 0;
    /// In the document's structure. Elements around text are not listed.
    virtual std::vector<UID> GetChildren() const = 0;
};

/// Names an element; the default one names none.
class XMLReference {
public:
    XMLReference() = default;
    explicit XMLReference(const UIDRef& element) : fElement(element) {}

    const UIDRef& GetUIDRef() const { return fElement; }
    IDataBase* GetDataBase() const { return fElement.GetDataBase(); }
    /// Nil once the element is gone.
    InterfacePtr<IXMLElement> Instantiate() const { return InterfacePtr<IXMLElement>(fElement); }
    bool operator==(const XMLReference&) const = default;

private:
    UIDRef fElement;
};

class IXMLUtils : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xBF1D};

    class IXMLCallback {
    public:
        virtual ~IXMLCallback() = default;

        /// True ends the visit.
        virtual bool Visit(const IXMLElement& element) = 0;
    };

    /// An element around text has a U+FEFF at each end. The span runs from the first to the second, or to
    /// kInvalidTextIndex if that was deleted. Nothing for any other element.
    virtual std::optional<RangeData> GetTextSpan(const XMLReference& element) const = 0;
    /// The element and then, depth first, those under it.
    virtual void VisitElements(const XMLReference& element, IXMLCallback& callback) const = 0;

    /// The document's tag of that name, made (undoably) when it is missing. kInvalidUID if XML allows no such name.
    virtual UID FindOrCreateTag(IDataBase* database, std::string_view name) const = 0;
    /// Makes an element of the range: the story grows by a character before it and one behind it. The command fails if
    /// the range leaves its thread or holds only one end of another element.
    virtual InterfacePtr<ICommand> TagTextCmd(const UIDRef& story, RangeData range, UID tag) const = 0;
};
