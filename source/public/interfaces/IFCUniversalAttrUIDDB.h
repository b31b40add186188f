#pragma once

#include "FindChangeTypes.h"
#include "host/attribute/AttributeBossList.h"
#include "host/database/DataExchangeController.h"

inline constexpr ZQIID IID_IFCUNIVERSALATTRUIDDB{0x8418};
/// A second one on the same boss, for temporary use.
inline constexpr ZQIID IID_ITMPFCUNIVERSALATTRUIDDB{0x8419};

/// The home of the find and change formats: a scrap database, and the lists and styles that refer to it. The session
/// has one, and so has every other options object.
class IFCUniversalAttrUIDDB : public CDataExchangeController {
public:
    static constexpr ZQIID kIID = IID_IFCUNIVERSALATTRUIDDB;

    using CDataExchangeController::CDataExchangeController;

    /// Both stay in place for the life of the object. The mode is one of the six.
    virtual AttributeBossList& GetAttributes(FindChangeSide side, FindChangeSearchMode mode) = 0;
    virtual UID& GetStyle(FindChangeSide side, FormatStyleKind kind, FindChangeSearchMode mode) = 0;

    virtual ErrorCode RevertIfValid() = 0;
};
