#pragma once

#include "host/attribute/AttributeBossList.h"
#include "host/command/ICommand.h"
#include "host/text/ITextStrand.h"
#include "host/text/RangeData.h"
#include "host/text/TextChar.h"

struct SingleReplacementInfo {
    TextIndex start = 0;
    int32_t length = 0;
    /// Not owned: it must stay as it is until the command has been processed.
    WideStringView replacement;
};

enum class CaseMode : int32_t { kLower, kUpper, kTitle, kSentence };

/// Whether applying a style also removes the overrides on the same strand.
enum class Overrides { kKeep, kClear };

/// On a story: makes the commands that edit it. A command fails when its range leaves the story, or, for a change of
/// text, leaves its thread or takes the thread's closing U+000D. New text takes the formats of the first character that
/// it replaces, or else of the character before it in its paragraph. Paragraph formats apply to whole paragraphs.
class ITextModelCmds : public IZQUnknown {
public:
    static constexpr ZQIID kIID{0x2FE};

    virtual InterfacePtr<ICommand> InsertCmd(TextIndex position, WideString text) = 0;
    virtual InterfacePtr<ICommand> DeleteCmd(RangeData range) = 0;
    virtual InterfacePtr<ICommand> ReplaceCmd(RangeData range, WideString text) = 0;
    /// The replacements are in ascending order, do not overlap, and give positions from before any of them.
    virtual InterfacePtr<ICommand> ReplaceBatchCmd(std::vector<SingleReplacementInfo> replacements) = 0;

    virtual InterfacePtr<ICommand> ApplyStyleCmd(RangeData range, StyleStrand strand, UID style,
                                                 Overrides overrides) = 0;
    virtual InterfacePtr<ICommand> ApplyAttributesCmd(RangeData range, StyleStrand strand,
                                                      AttributeBossList attributes) = 0;
    /// Keeps the length and the formats of the text.
    virtual InterfacePtr<ICommand> ChangeCaseCmd(RangeData range, CaseMode mode) = 0;
    /// Replaces the range with a U+000D of that kind.
    virtual InterfacePtr<ICommand> InsertBreakCmd(RangeData range, BreakKind kind) = 0;

    /// For the Do of a command that formats many ranges: the same edits without a command each. A failure sets the
    /// global error code.
    virtual void ApplyStyle(RangeData range, StyleStrand strand, UID style, Overrides overrides) = 0;
    virtual void ApplyAttributes(RangeData range, StyleStrand strand, const AttributeBossList& attributes) = 0;
};
