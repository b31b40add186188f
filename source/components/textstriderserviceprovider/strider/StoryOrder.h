#pragma once

#include <algorithm>

#include "IStriderScopeFactoryUtils.h"

/// `items` once round in the walk's direction, beginning with `first`, or if that is missing at the near end.
template <class T>
std::vector<T> InWalkOrder(std::vector<T> items, const T& first, bool backward) {
    if (backward) std::ranges::reverse(items);
    std::ranges::rotate(items, std::ranges::find(items, first));
    return items;
}

bool IsLockedStorySkipped(const UIDRef& story, const StriderScopeOptions& options);
/// In the copy editor the panel and the spelling check see only the stories of the document's story view.
bool IsStoryExcludedByHost(const UIDRef& story);

/// The stories of a document in walking order, beginning with `fromStory` if that is given, without those that are
/// skipped for being locked.
std::vector<UID> CollectDocumentStories(const UIDRef& document, const StriderScopeOptions& options, UID fromStory);
