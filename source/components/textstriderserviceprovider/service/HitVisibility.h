#pragma once

#include "host/text/ITextModel.h"

/// What may keep the user from seeing a position of a story.
struct TextVisibility {
    bool overset = false;
    bool inTable = false;
    bool hidden = false;
    bool offPage = false;  ///< on the pasteboard of a master spread
};

TextVisibility DetermineIfTextIsHidden(const ITextModel* story, TextIndex at);

/// The kFindChangeClientResultMsg... that tells the strider's observers where a hit lies.
MessageID GetHitMessage(const ITextModel* story, TextIndex at);

/// Whether a frame that shows some of the range keeps its text from being changed.
bool IsTextInHiddenFrame(const ITextModel* story, RangeData range);
/// False if IsTextInHiddenFrame is false for every range of the story.
bool HasHiddenFrame(const ITextModel* story);
