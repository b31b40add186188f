#pragma once

#include "host/database/UIDRef.h"

/// Whether two swatches, of any databases, have the same colour and, if both are named, the same name.
bool IsSameSwatch(const UIDRef& held, const UIDRef& other);

/// The swatch of `target` that stands for `swatch`: the one of its name, else an unnamed one of its colour.
/// kInvalidUID when there is none.
UID FindSwatchInDatabase(const UIDRef& swatch, IDataBase* target);

/// The same, imported if need be. kInvalidUID when there can be none.
UID ResolveSwatchInDatabase(const UIDRef& swatch, IDataBase* target);

/// The swatch's counterpart in the session's workspace, where the colours of baseline grids are kept.
UIDRef ConvertToSessionWorkspace(const UIDRef& swatch);

/// The copy of a swatch or stroke style in `target`, made at the first call. kInvalidUID when it cannot be made.
UID ImportOnce(const UIDRef& source, IDataBase* target);

inline constexpr ZQReal kFullTintPercent = 100;

/// A full tint may be stored as -1; this makes it 100.
ZQReal TintAsPercent(ZQReal stored);
