#pragma once

#include "host/command/ICommand.h"
#include "host/text/RangeData.h"

/// On the session: holds text with its formats, also after its document has closed.
class IClipboard : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x7514};

    virtual bool IsEmpty() const = 0;
    /// How many characters a paste puts in.
    virtual int32_t GetLength() const = 0;

    /// Footnotes, tables and whatever else the characters own are left out, with their anchors.
    virtual void Copy(const UIDRef& story, RangeData range) = 0;
    /// Replaces the range, bringing along the styles, swatches and fonts that its document lacks. The command fails
    /// when the clipboard is empty.
    virtual InterfacePtr<ICommand> PasteCmd(const UIDRef& story, RangeData range) = 0;
};
