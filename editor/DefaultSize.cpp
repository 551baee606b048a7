#include "editor/DefaultSize.h"

#include "engine/PluginState.h"
#include "engine/StateBytes.h"
#include "platform/SafeFiles.h"

namespace k47
{
namespace
{
void setExtraEntry (juce::XmlElement& state, const char* key, double value)
{
    bool found = false;

    for (auto* entry : state.getChildIterator())
    {
        if (entry->getTagName().equalsIgnoreCase (StateName::extra)
            && entry->compareAttribute (StateName::id, key, true))
        {
            entry->setAttribute (StateName::value, value);
            found = true;
        }
    }

    if (! found)
    {
        auto* entry = state.createNewChildElement (StateName::extra);
        entry->setAttribute (StateName::id, key);
        entry->setAttribute (StateName::value, value);
    }
}

void writeSizeInto (const juce::File& preset, int width, int height)
{
    const auto state = parseStateBytes (readStateBytes (preset));

    if (state == nullptr || ! state->getTagName().equalsIgnoreCase (StateName::root))
        return;

    setExtraEntry (*state, ExtraKey::windowWidth, width);
    setExtraEntry (*state, ExtraKey::windowHeight, height);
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
