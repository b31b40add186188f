#pragma once

#include "IFindChangeService.h"

/// The service's colour operations.
namespace ColorRequests {

ColorOutcome Find(bool restart);
ColorOutcome Replace();
ColorOutcome ReplaceAndFind();
ColorOutcome ReplaceAll();

}  // namespace ColorRequests
