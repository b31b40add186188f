#pragma once

#include "IFindChangeService.h"
#include "ITextStrider.h"
#include "host/command/ICommand.h"

/// The name of every undo step that changes text.
inline constexpr std::string_view kReplaceTextName = "Replace Text";

/// Nil, with an assertion, when the session lacks it.
InterfacePtr<ITextStrider> LookUpTextStrider();

/// Processes one of the four text commands in a sequence of its own, which may lie within the caller's, and selects
/// the hit. A walk that is under way goes on with the client that it has, provided that is of the class of `client`.
/// Otherwise a walk of the session options' scope begins with `client`; there is no result if no scope can be built.
TextOutcome RunTextCommand(ICommand* command, ITextStriderClient* client);

/// The same for a client that only moves forward. It is given no options.
TextOutcome RunTextCommandForward(ICommand* command, ITextStriderClient* client);

/// Like that, but a new walk goes through all the text of `document`.
TextOutcome RunTextCommandInDocument(const UIDRef& document, ICommand* command, ITextStriderClient* client);
