/*
 * Opens the settings of a topic from their shared folder, clearing old drafts out of it on the
 * way, and writes them back only through saveSettings.
 */
#include "platform/SettingsFiles.h"

#include "platform/Folders.h"
#include "platform/SafeFiles.h"

namespace k47
{
namespace
{
/** Those of writes in progress, here or in other instances, stay. */
void removeAbandonedDrafts (const juce::File& folder)
{
    if (! folder.isDirectory())
        return;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
        if (isAbandonedDraft (entry.getFile()))
            entry.getFile().deleteFile();
}
} // namespace

std::unique_ptr<juce::PropertiesFile> openSettings (const juce::String& topic)
{
    removeAbandonedDrafts (settingsFolder());

    juce::PropertiesFile::Options options;
    // The negative delay keeps a change from starting a save, and the flag stops the one that the
    // destructor would make.
    options.doNotSave = true;
    options.millisecondsBeforeSaving = -1;
    return std::make_unique<juce::PropertiesFile> (settingsFile (topic), options);
}

bool saveSettings (const juce::PropertiesFile& settings)
{
    const auto& file = settings.getFile();

    if (file == juce::File())
        return true;

    juce::MemoryOutputStream text;
    // PropertiesFile looks for this tag when it reads the file back.
    settings.createXml ("PROPERTIES")->writeTo (text);

    return file.getParentDirectory().createDirectory() && writeFileSafely (file, text.getMemoryBlock());
}
} // namespace k47
