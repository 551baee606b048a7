/*
 * Packs what is dragged into a var with a kind and one content property, and reads it back. Both
 * directions take their keys from the same two Kind constants, so they cannot drift apart.
 */
#include "presets/DragDescription.h"

#include "presets/PresetFiles.h"

namespace k47
{
namespace
{
struct Kind
{
    const char* name;
    const char* contentKey;
};

constexpr auto kindKey = "kind";
constexpr Kind filesKind { "files", "paths" };
constexpr Kind folderKind { "dir", "path" };

juce::var describe (Kind kind, const juce::var& content)
{
    const juce::DynamicObject::Ptr description (new juce::DynamicObject());
    description->setProperty (kindKey, kind.name);
    description->setProperty (kind.contentKey, content);
    // The var takes a reference of its own, so the object outlives the local pointer.
    return description.get();
}

bool isOfKind (const juce::var& description, Kind kind)
{
    // A var that is no object yields an empty text here, which matches neither kind.
    return description[kindKey].toString() == kind.name;
}
} // namespace

juce::var makeFilesDragDescription (const juce::StringArray& paths)
{
    return describe (filesKind, paths);
}

juce::var makeFolderDragDescription (const juce::File& folder)
{
    return describe (folderKind, folder.getFullPathName());
}

juce::StringArray parseFilesDragDescription (const juce::var& description)
{
    juce::StringArray paths;

    // Content that is no array leaves the result empty too.
    if (isOfKind (description, filesKind))
        if (const auto* array = description[filesKind.contentKey].getArray())
            for (const auto& path : *array)
                paths.add (path.toString());

    return paths;
}

std::optional<juce::File> parseFolderDragDescription (const juce::var& description)
{
    if (! isOfKind (description, folderKind))
        return {};

    return fileAtPath (description[folderKind.contentKey].toString());
}
} // namespace k47
