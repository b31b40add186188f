#pragma once

#include "Json.h"

// A document that is written back should differ from the file that was read only where its content changed, so that
// the change shows as a small difference.

/// Gives each object of `value` the order of keys of the same object in `model`; keys that `model` lacks follow, in
/// their order. Lists are matched element by element.
void OrderKeysLike(Json& value, const Json& model);

/// Splits each run of text in the content of `value` where the same content of `model` gave it in pieces, as far as
/// those pieces are still whole, so that a change in one piece leaves the others as they were written.
void SplitRunsLike(Json& value, const Json& model);

/// Adds to each object of `value` the keys that the same object of `model` has and it lacks.
void AddMissingKeys(Json& value, const Json& model);

/// Removes from each object of `value` the keys that the same object of `model` lacks.
void RemoveKeysNotIn(Json& value, const Json& model);

/// Writes `value` in the layout of `source`, the JSON text of an earlier version of it: whatever is unchanged is copied
/// from `source` as it was written, and whatever changed is written in the spacing of what stood there.
ZQString WriteInLayoutOf(const Json& value, std::string_view source);
/// The same, with `source` parsed already.
ZQString WriteInLayoutOf(const Json& value, std::string_view source, const Json& model);
