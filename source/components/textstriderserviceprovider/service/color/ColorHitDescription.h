#pragma once

#include "IFindChangeColorData.h"

/// Whether the class stands for a colour inside a placed file. Such a hit is reported and never changed.
bool IsLinkedAssetColor(ClassID attribute);

/// The link of the graphic in a frame; kInvalidUIDRef if there is none.
UIDRef FindLinkOf(const UIDRef& frame);

/// "Table: Stroke" and the like; for a placed file, its name.
ZQString DescribeColorHit(const IFindChangeColorData& data);
