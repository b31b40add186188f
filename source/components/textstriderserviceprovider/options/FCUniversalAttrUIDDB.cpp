/*
 * Keeps the find and change formats: an attribute list for each side and search mode, and a style
 * for each side, kind and mode group. The getters hand out references into these arrays, so
 * callers edit the stored values in place. Two implementations are registered, which differ in the
 * database name they report on a session.
 */
#include "IFCUniversalAttrUIDDB.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "options/ModeSharing.h"
#include "plugins/FactoryRecord.h"

namespace {

constexpr std::string_view kFindDataMagicBytes = "FINDDATA";

// Returns the value passed in after the assertion, so a caller that goes on regardless gets a
// refusal: false or kFailure.
template <class Result>
Result NotServed(Result result) {
    AssertFailed("Function not expected to be called");
    return result;
}

class FCUniversalAttrUIDDBImpl : public IFCUniversalAttrUIDDB {
public:
    using IFCUniversalAttrUIDDB::IFCUniversalAttrUIDDB;

    AttributeBossList& GetAttributes(FindChangeSide side, FindChangeSearchMode mode) override {
        return fLists[side][mode];
    }
    UID& GetStyle(FindChangeSide side, FormatStyleKind kind, FindChangeSearchMode mode) override {
        // An object style ignores the mode and is in slot 0, while a GREP character style is in
        // slot 1.
        return fStyles[side][kind][StyleGroupOf(kind, mode)];
    }
    ErrorCode RevertIfValid() override { return IsValid() ? RevertScrap() : kFailure; }

    bool CanInternalize() const override { return NotServed(false); }
    ErrorCode Internalize() override { return NotServed(kFailure); }
    bool CanExternalize() const override { return NotServed(false); }

    void PersistentReadWrite(IZQStream& stream, ImplementationID id) { ReadWrite(stream, id); }

protected:
    virtual ZQString GetNameOnSession() const { return "ProductName FindChangeData"; }

    ZQString GetDataBaseName() const override { return InterfacePtr<ISession>(this) ? GetNameOnSession() : "temp"; }
    IDataBase* CreateScrapDataBase() override {
        // CreateDataBase is not given the magic bytes, so they must be set before it;
        // RestoreDataBaseKind sets the document's bytes again.
        DBUtils::SetMagicBytes(kFindDataMagicBytes);
        return DBUtils::CreateDataBase(UndoSupport::kWithoutSteps);
    }
    void RestoreDataBaseKind() override { DBUtils::SetMagicBytes(DBUtils::kDocumentMagicBytes); }

private:
    AttributeBossList fLists[kSideCount][kSearchModeCount];
    UID fStyles[kSideCount][kStyleKindCount][kModeGroupCount];
};

class TmpFCUniversalAttrUIDDBImpl final : public FCUniversalAttrUIDDBImpl {
public:
    using FCUniversalAttrUIDDBImpl::FCUniversalAttrUIDDBImpl;

protected:
    ZQString GetNameOnSession() const override { return "ProductName FindChangeDataTmp"; }
};

const Factory<FCUniversalAttrUIDDBImpl> kFactory(kFCUniversalAttrUIDDBImpl);
const Factory<TmpFCUniversalAttrUIDDBImpl> kTmpFactory(kTmpFCUniversalAttrUIDDBImpl);

}  // namespace
