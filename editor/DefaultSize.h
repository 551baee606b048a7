#pragma once

#include "engine/PresetStore.h"

namespace k47
{
/** Writes a window size into every preset called Default, at any depth. Each keeps the rest of its own content, and
    one that cannot be read or written stays as it is.
*/
void saveSizeAsDefault (const PresetStore& store, int width, int height);
} // namespace k47
