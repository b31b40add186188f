#pragma once

#include "host/text/ITextModelCmds.h"

namespace standin {

/// Maps character by character, so the length stays. The text's start counts as the start of a word and of a sentence.
WideString WithCase(WideString text, CaseMode mode);

}  // namespace standin
