#pragma once

#include <optional>

#include "host/attribute/AttributeBossList.h"
#include "host/command/ICommand.h"
#include "host/text/RangeData.h"

struct GridAddress {
    int32_t row = 0;
    int32_t column = 0;

    bool operator==(const GridAddress&) const = default;
};

/// The rows [topRow, bottomRow) of the columns [leftColumn, rightColumn).
struct GridArea {
    int32_t topRow = 0;
    int32_t leftColumn = 0;
    int32_t bottomRow = 0;
    int32_t rightColumn = 0;

    static GridArea Of(GridAddress cell) { return {cell.row, cell.column, cell.row + 1, cell.column + 1}; }
    bool IsEmpty() const { return topRow >= bottomRow || leftColumn >= rightColumn; }
    bool operator==(const GridArea&) const = default;
};

/// On an owned item of kTableBoss. The threads of its cells follow each other row by row.
class ITableModel : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0xB606};

    virtual GridArea GetTotalArea() const = 0;
    /// The U+0016 and the U+0017 of each further row.
    virtual RangeData GetAnchorRange() const = 0;
    /// The cell's thread, with its closing U+000D.
    virtual RangeData GetCellRange(GridAddress cell) const = 0;
    virtual std::optional<GridAddress> GetCellAt(TextIndex position) const = 0;

    /// What was applied; everything else has the catalogue's default.
    virtual const AttributeBossList& GetTableOverrides() const = 0;
    virtual const AttributeBossList& GetCellOverrides(GridAddress cell) const = 0;

    virtual InterfacePtr<ICommand> ApplyTableAttributesCmd(const AttributeBossList& attributes) = 0;
    virtual InterfacePtr<ICommand> ApplyCellAttributesCmd(GridArea cells, const AttributeBossList& attributes) = 0;
};
