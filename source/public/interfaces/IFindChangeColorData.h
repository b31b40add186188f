#pragma once

#include "FindChangeTypes.h"
#include "IColorSearchStrider.h"
#include "host/attribute/AttributeBossList.h"
#include "host/text/ITableModel.h"

class IFindChangeOptions;

enum ColorTintMode : int32_t {
    kTintModeNone,
    kTintModeExact,  ///< on the change side: the tint is set
    kTintModeRange,
};

/// On the colour commands and the text colour client: the criteria of one step of a colour search, and its outcome.
class IFindChangeColorData : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x842C};

    /// Both take a colour-mode list as the options store it, in their own database. An exact tint goes before a range;
    /// without either, the tint stays as it was.
    virtual void SetFindFromAttributes(const AttributeBossList* list, const IFindChangeOptions* options) = 0;
    virtual void SetChangeFromAttributes(const AttributeBossList* list, const IFindChangeOptions* options) = 0;
    void CopyFrom(const IFindChangeColorData* other) { EditValues() = other->GetValues(); }

    /// The strider that was set, else the session's.
    virtual InterfacePtr<IColorSearchStrider> QueryColorSearchStrider() const = 0;
    IZQUnknown* GetColorSearchStrider() const { return GetValues().strider; }
    void SetColorSearchStrider(IZQUnknown* strider) { EditValues().strider = InterfacePtr<IZQUnknown>::Share(strider); }

    // The criteria. The exact find tint and the lower bound of the range are one value.
    UIDRef GetFindColor() const { return GetValues().findColor; }
    void SetFindColor(const UIDRef& value) { EditValues().findColor = value; }
    ColorTintMode GetFindTintMode() const { return GetValues().findTintMode; }
    void SetFindTintMode(ColorTintMode value) { EditValues().findTintMode = value; }
    ZQReal GetFindTint() const { return GetValues().findTint; }
    void SetFindTint(ZQReal value) { EditValues().findTint = value; }
    ZQReal GetFindTintLower() const { return GetValues().findTint; }
    void SetFindTintLower(ZQReal value) { EditValues().findTint = value; }
    ZQReal GetFindTintUpper() const { return GetValues().findTintUpper; }
    void SetFindTintUpper(ZQReal value) { EditValues().findTintUpper = value; }
    UIDRef GetChangeColor() const { return GetValues().changeColor; }
    void SetChangeColor(const UIDRef& value) { EditValues().changeColor = value; }
    ColorTintMode GetChangeTintMode() const { return GetValues().changeTintMode; }
    void SetChangeTintMode(ColorTintMode value) { EditValues().changeTintMode = value; }
    ZQReal GetChangeTint() const { return GetValues().changeTint; }
    void SetChangeTint(ZQReal value) { EditValues().changeTint = value; }

    // The current hit. The "end" of a text hit is its length.
    ColorSearchStriderState GetSearchState() const { return GetValues().searchState; }
    void SetSearchState(ColorSearchStriderState value) { EditValues().searchState = value; }
    UIDRef GetFoundItem() const { return GetValues().foundItem; }
    void SetFoundItem(const UIDRef& value) { EditValues().foundItem = value; }
    UIDRef GetFoundStory() const { return GetValues().foundStory; }
    void SetFoundStory(const UIDRef& value) { EditValues().foundStory = value; }
    TextIndex GetFoundStart() const { return GetValues().foundStart; }
    void SetFoundStart(TextIndex value) { EditValues().foundStart = value; }
    int32_t GetFoundEnd() const { return GetValues().foundLength; }
    void SetFoundEnd(int32_t value) { EditValues().foundLength = value; }
    GridArea GetGridArea() const { return GetValues().gridArea; }
    void SetGridArea(const GridArea& value) { EditValues().gridArea = value; }
    ClassID GetFoundAttributeClass() const { return GetValues().foundAttribute; }
    void SetFoundAttributeClass(ClassID value) { EditValues().foundAttribute = value; }
    int32_t GetHitCount() const { return GetValues().hitCount; }
    void SetHitCount(int32_t value) { EditValues().hitCount = value; }

    // What was changed: the state of the hit changed last, and the counts of a change-all.
    ColorSearchStriderState GetChangeState() const { return GetValues().changeState; }
    void SetChangeState(ColorSearchStriderState value) { EditValues().changeState = value; }
    ResultCounts GetResultCounts() const { return GetValues().counts; }
    void SetResultCounts(const ResultCounts& value) { EditValues().counts = value; }

protected:
    struct Values {
        InterfacePtr<IZQUnknown> strider;

        UIDRef findColor;
        ColorTintMode findTintMode = kTintModeNone;
        ZQReal findTint = 0;
        ZQReal findTintUpper = 0;
        UIDRef changeColor;
        ColorTintMode changeTintMode = kTintModeNone;
        ZQReal changeTint = 0;

        ColorSearchStriderState searchState = kColorSearchNothingFound;
        UIDRef foundItem;
        UIDRef foundStory;
        TextIndex foundStart = kInvalidTextIndex;
        int32_t foundLength = 0;
        GridArea gridArea;
        ClassID foundAttribute;
        int32_t hitCount = 0;

        ColorSearchStriderState changeState = kColorSearchNothingFound;
        ResultCounts counts;
    };

    virtual const Values& GetValues() const = 0;
    virtual Values& EditValues() = 0;
};
