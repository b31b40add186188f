#pragma once

#include "IReplaceAllTextData.h"

/// Processes a kApplyNFormatsCmdBoss, which formats the found text of a batch of records, or a
/// kApplyNOTFAttributesCmdBoss, which gives their new text its glyph attributes.
ErrorCode ProcessApplyCommand(ClassID commandClass, ITextModel* story, std::span<const ReplacementRecord> batch);
