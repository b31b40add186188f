#pragma once

#include "host/core/InterfacePtr.h"

/// One change, made by class with CmdUtils::CreateCommand, filled through the data interfaces of its boss and run with
/// CmdUtils::ProcessCommand. The host records the edits that it makes, so a command has no undo of its own.
class ICommand : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x110};

    enum class Undoability {
        kAutoUndo,     ///< never makes an undo step by itself
        kRegularUndo,  ///< makes one if it edits a document
    };
    enum class Target { kPreferences, kAnyDocument, kItemListDataBase };

    virtual void SetItemList(UIDList items) = 0;
    virtual const UIDList& GetItemList() const = 0;
    virtual void SetUndoability(Undoability undoability) = 0;
    virtual Undoability GetUndoability() const = 0;
    virtual void SetTarget(Target target) = 0;
    virtual Target GetTarget() const = 0;
    virtual bool IsNameRequired() const = 0;
    /// The command's menu text.
    virtual ZQString CreateName() const = 0;

    /// For the command processor. Do fails by setting the global error code; DoNotify follows only a Do that did not.
    virtual void Do() = 0;
    virtual void DoNotify() = 0;
};

class Command : public CZQUnknown<ICommand> {
public:
    using CZQUnknown::CZQUnknown;

    void SetItemList(UIDList items) override { fItemList = std::move(items); }
    const UIDList& GetItemList() const override { return fItemList; }
    void SetUndoability(Undoability undoability) final { fUndoability = undoability; }
    Undoability GetUndoability() const final { return fUndoability; }
    void SetTarget(Target target) final { fTarget = target; }
    Target GetTarget() const final { return fTarget; }
    bool IsNameRequired() const override { return true; }
    ZQString CreateName() const override { return {}; }
    void DoNotify() override {}

private:
    UIDList fItemList;
    Undoability fUndoability = Undoability::kRegularUndo;
    Target fTarget = Target::kItemListDataBase;
};
