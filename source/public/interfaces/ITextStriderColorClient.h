#pragma once

#include "ITextStriderClient.h"
#include "host/text/ITableModel.h"

/// The client of kTextStriderColorClientBoss: finds and changes a swatch in text and tables. Within a piece of text the
/// hits come attribute by attribute, not in text order.
class ITextStriderColorClient : public ITextStriderClient {
public:
    /// Whether attributes remain to be searched in the current piece.
    virtual bool HasPendingWork() const = 0;
    virtual bool IsTableHit() const = 0;
    virtual GridArea GetGridArea() const = 0;
    virtual ClassID GetFoundAttributeClass() const = 0;
};
