#pragma once

#include <juce_core/juce_core.h>

// What a drag inside the browser carries: { kind: "files", paths: [...] } or { kind: "dir", path: ... }.

namespace k47
{
juce::var makeFilesDragDescription (const juce::StringArray& paths);
juce::var makeFolderDragDescription (const juce::File& folder);

/** Empty for a description of another kind. */
juce::StringArray parseFilesDragDescription (const juce::var& description);
std::optional<juce::File> parseFolderDragDescription (const juce::var& description);
} // namespace k47
