/*
 * Puts a window size into preset files by parsing each one, replacing two extra entries and
 * writing the whole state back.
 */
#include "editor/DefaultSize.h"

#include "engine/PluginState.h"
#include "engine/StateBytes.h"
#include "platform/SafeFiles.h"

namespace k47
{
namespace
{
void writeSizeInto (const juce::File& preset, double width, double height)
{
    const auto state = parseStateBytes (readStateBytes (preset));

    if (state == nullptr || ! state->getTagName().equalsIgnoreCase (StateName::root))
        return;

    setExtraEntry (*state, ExtraKey::windowWidth, width);
    setExtraEntry (*state, ExtraKey::windowHeight, height);
    // A failed write is ignored, so the loop in saveSizeAsDefault() goes on to the remaining
    // presets.
    std::ignore = writeFileSafely (preset, toStateBytes (*state));
}
} // namespace

void saveSizeAsDefault (const PresetStore& store, int width, int height)
{
    for (const auto& file : store.findPresetFiles())
        if (hasDefaultPresetFileName (file))
            writeSizeInto (file, width, height);
}
} // namespace k47
