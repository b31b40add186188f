#pragma once

#include "IFCAttrImportExport.h"

/// The base of every codec: it keeps the find flag, which only the by-name codecs read.
class CFCAttrImportExport : public CZQUnknown<IFCAttrImportExport> {
public:
    using CZQUnknown::CZQUnknown;

    void SetFind(bool find) final { fFind = find; }
    bool GetFind() const final { return fFind; }

private:
    bool fFind = true;
};
