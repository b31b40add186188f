#pragma once

#include "text/Story.h"
#include "text/StoryBuilder.h"

namespace standin {

/// Ties the object of a new item to its story, and gives it what `content` holds besides threads.
void SetUpItemObject(Story& story, const Item& item, const ItemContent& content);

/// The reverse: everything of an item but the content of its threads.
ItemContent ReadItemObject(const Story& story, const Item& item);

}  // namespace standin
