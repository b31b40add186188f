#pragma once

#include "IFindChangeOptions.h"
#include "Json.h"

/// The `findFormat` or `changeFormat` of an `options` request.
struct Format {
    FindChangeSide side;
    FindChangeSearchMode mode;
    IDataBase* database;  ///< of the styles and attributes

    UID styles[kStyleKindCount] = {};
    AttributeBossList attributes = {};
    ZQString caseOption = {};
    ZQString xmlTag = {};
    int32_t conditionMode = kReplaceConditions;
};

/// Names are looked up in `database`. Throws InputError, also for a key that means nothing to that side or mode.
Format ReadFormat(const JsonView& json, FindChangeSide side, FindChangeSearchMode mode, IDataBase* database);
/// Puts the format in the place of the one that the session's options have.
void ReplaceFormat(const Format& format);
/// Leaves out what is not set.
Json WriteFormat(const IFindChangeOptions& options, FindChangeSide side, FindChangeSearchMode mode);
