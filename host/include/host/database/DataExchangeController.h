#pragma once

#include "host/database/IDataBase.h"

class IZQStream;

/// Owns a scrap database: one with a workspace, for named objects that belong to no document.
class IDataExchangeController : public IZQUnknown {
public:
    /// From Initialize to Cleanup.
    virtual bool IsValid() const = 0;
    virtual void Initialize() = 0;
    virtual void Cleanup() = 0;
    /// Nil unless it is valid.
    virtual IDataBase* GetScrapDataBase() const = 0;
    virtual const ZQString& GetScrapName() const = 0;
    /// Deletes the named objects that were added since Initialize.
    virtual ErrorCode RevertScrap() = 0;
    /// Transfers whether there is a scrap. Its contents last for one session.
    virtual void ReadWrite(IZQStream& stream, ImplementationID id) = 0;

    /// Exchange with other applications.
    virtual bool CanInternalize() const = 0;
    virtual ErrorCode Internalize() = 0;
    virtual bool CanExternalize() const = 0;
};

class CDataExchangeController : public CZQUnknown<IDataExchangeController> {
public:
    using CZQUnknown::CZQUnknown;

    bool IsValid() const override { return fScrap != nullptr; }
    void Initialize() override;
    void Cleanup() override;
    IDataBase* GetScrapDataBase() const override { return fScrap; }
    const ZQString& GetScrapName() const override { return fName; }
    ErrorCode RevertScrap() override;
    void ReadWrite(IZQStream& stream, ImplementationID id) override;

protected:
    /// Initialize calls these three, in this order.
    virtual ZQString GetDataBaseName() const = 0;
    virtual IDataBase* CreateScrapDataBase() = 0;
    virtual void RestoreDataBaseKind() = 0;

private:
    IDataBase* fScrap = nullptr;
    ZQString fName;
    UID fLastBuiltIn;
};
