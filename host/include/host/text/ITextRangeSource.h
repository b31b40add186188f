#pragma once

#include <optional>

#include "host/core/InterfacePtr.h"
#include "host/text/RangeData.h"

/// Delivers ranges of text one after the other, such as those of the cells of a table's column.
class ITextRangeSource : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x278};

    /// Begins anew. Both give nothing when no range is left.
    virtual std::optional<Quillara::TextRange> First() = 0;
    virtual std::optional<Quillara::TextRange> Next() = 0;
};

/// A source of the given ranges.
InterfacePtr<ITextRangeSource> CreateTextRangeSource(std::vector<Quillara::TextRange> ranges);
