#pragma once

#include "host/core/IZQUnknown.h"

/// Where a plug-in lists, for each of its implementations that keeps data in documents, the boss that iterates over
/// that data. This host keeps no such list, since it walks no document content that a plug-in owns.
class IContentIteratorRegister : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x124};
};

class CContentIteratorRegister : public CZQUnknown<IContentIteratorRegister> {
public:
    using CZQUnknown::CZQUnknown;
};
