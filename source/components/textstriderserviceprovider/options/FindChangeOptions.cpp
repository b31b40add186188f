#include "IFCUniversalAttrUIDDB.h"
#include "TextStriderIDs.h"
#include "TextStriderImplementationIDs.h"
#include "host/core/Assert.h"
#include "host/core/Session.h"
#include "options/CFindChangeOptions.h"
#include "plugins/FactoryRecord.h"

namespace {

using AttrDBPtr = InterfacePtr<IFCUniversalAttrUIDDB>;

/// The session's options.
class FindChangeOptions final : public CFindChangeOptions {
public:
    using CFindChangeOptions::CFindChangeOptions;

    AttrDBPtr QueryUniversalAttrDB() override { return AttrDBPtr(GetExecutionContextSession()); }
    AttrDBPtr QueryTmpUniversalAttrDB() override {
        return AttrDBPtr(GetExecutionContextSession(), IID_ITMPFCUNIVERSALATTRUIDDB);
    }

    void StateReadWrite(IZQStream& stream, ImplementationID id) { ReadWrite(stream, id); }
};

/// Scratch options with an attribute database of their own, made when it is first asked for.
class NonSession_FindChangeOptions final : public CFindChangeOptions {
public:
    using CFindChangeOptions::CFindChangeOptions;
    ~NonSession_FindChangeOptions() override { CleanUpAttributeDatabases(fUnivDBIFace); }

    AttrDBPtr QueryUniversalAttrDB() override {
        if (!fUnivDBIFace) CreateUniversalAttrDB();
        return fUnivDBIFace;
    }
    AttrDBPtr QueryTmpUniversalAttrDB() override {
        return AttrDBPtr(QueryUniversalAttrDB(), IID_ITMPFCUNIVERSALATTRUIDDB);
    }

private:
    void CreateUniversalAttrDB() {
        fUnivDBIFace = CreateObject<IFCUniversalAttrUIDDB>(kFCUniversalAttrUIDDBBoss);
        // Loading asks for the database, so without one it would come back here for ever.
        if (Assert(fUnivDBIFace, "fUnivDBIFace")) LoadFromAttributeDatabase();
    }

    AttrDBPtr fUnivDBIFace;
};

const Factory<FindChangeOptions> kFactory(kFindChangeOptionsImpl);
const Factory<NonSession_FindChangeOptions> kNonSessionFactory(kNonSessionFindChangeOptionsImpl);

}  // namespace
