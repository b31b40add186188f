#pragma once

#include "host/attribute/AttributeBossList.h"

namespace standin {

/// The features that `attributes` switch on, the strongest first. Those that depend on the font or on the neighbouring
/// text are not among them: capitals, standard ligatures, kana and italics.
FontFeatureList GetSwitchedFeatures(const AttributeBossList& attributes);

}  // namespace standin
