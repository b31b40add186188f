#pragma once

#include "host/core/Types.h"

/// The engine's own "\w" holds only letters, numbers and the underscore, and its POSIX classes are narrower than
/// Perl's. So before a pattern is put in the engine's syntax, "\w", "\W" and the POSIX classes are written out as
/// classes of Perl's members, and "\b", "\B", "\<" and "\>" as look-arounds over them.
namespace PerlClassSyntax {

WideString Translate(WideStringView pattern);

}  // namespace PerlClassSyntax
