#pragma once

#include "host/command/ICommand.h"

/// On a document's workspace.
class ITextPreferences : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x244};

    /// Whether straight quotes that the user types become curly ones. On in a new document.
    virtual bool GetUseTypographersQuotes() const = 0;
    /// The command makes no undo step by itself.
    virtual InterfacePtr<ICommand> SetUseTypographersQuotesCmd(bool use) = 0;
};
