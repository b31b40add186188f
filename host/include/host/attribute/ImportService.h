#pragma once

#include "host/attribute/AttributeBossList.h"

/// What to do about a style, swatch or font that the target database lacks.
enum class WhenMissing { kDrop, kImport };

/// On the session: carries named objects from one database to another. They correspond by kind and name, unnamed
/// swatches by colour.
class IImportService : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x12E};

    /// The counterpart of `source` in `target`, or kInvalidUID. An import is undoable and brings along whatever the
    /// object refers to. A document keeps its own definition of a name; a scrap database takes the source's.
    virtual UID Convert(const UIDRef& source, IDataBase* target, WhenMissing whenMissing) = 0;
    /// Whether an import made `object` as the counterpart of another database's, and not the owner of its database:
    /// what a document brought into the application's workspace is no definition of the application's own.
    virtual bool IsImported(const UIDRef& object) const = 0;
};

/// On the session: remembers imports. It forgets a copy that was undone, deleted or closed.
class IImportedUIDMap : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x159};

    virtual UID Find(const UIDRef& source, IDataBase* target) const = 0;
    virtual void Add(const UIDRef& source, const UIDRef& copy) = 0;
};

namespace AttributeBossUtilities {

/// `list` with its references converted. An attribute that refers to something dropped is left out.
AttributeBossList ConvertAttributeBossList(IDataBase* source, const AttributeBossList& list, IDataBase* target,
                                           WhenMissing whenMissing);

}  // namespace AttributeBossUtilities
