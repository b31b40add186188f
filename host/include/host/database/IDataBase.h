#pragma once

#include "host/core/InterfacePtr.h"

/// Holds bosses under their UIDs. The database object itself stays valid until the session ends; once closed it holds
/// nothing.
class IDataBase {
public:
    virtual ~IDataBase() = default;

    virtual bool IsOpen() const = 0;
    /// The eight bytes that tell the database's kind.
    virtual const ZQString& GetMagicBytes() const = 0;

    /// The document of a document's database; the workspace of any other.
    virtual UID GetRootUID() const = 0;
    virtual void SetRootUID(UID root) = 0;
    UIDRef GetRoot() { return {this, GetRootUID()}; }

    /// Both are undoable in a document.
    virtual UID NewUID(ClassID boss) = 0;
    virtual void DeleteUID(UID uid) = 0;

    virtual bool IsValidUID(UID uid) const = 0;
    virtual ClassID GetClass(UID uid) const = 0;
    /// For InterfacePtr: the interface with a reference added, or nil.
    virtual IZQUnknown* Instantiate(UID uid, ZQIID iid) const = 0;
};

enum class UndoSupport {
    kFull,              ///< a document: its edits make undo steps
    kWithoutSteps = 2,  ///< its edits roll back with their sequence, but make no undo step of their own
};

namespace DBUtils {

inline constexpr std::string_view kDocumentMagicBytes = "DOCUMENT";

/// Sets the kind of the databases created from now on.
void SetMagicBytes(std::string_view magic);
/// A new, empty database. The session owns it.
IDataBase* CreateDataBase(UndoSupport undoSupport);
/// Drops every object of the database and every undo record of it.
void CloseDataBase(IDataBase* database);

}  // namespace DBUtils
