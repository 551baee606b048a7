#include "platform/Folders.h"

#include "platform/Product.h"

namespace k47
{
namespace
{
juce::File& standInFolder()
{
    static juce::File folder;
    return folder;
}

juce::File userSettingsFolder()
{
    if (standInFolder() != juce::File())
        return standInFolder().getChildFile ("Settings");

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

juce::File productFolderIn (const juce::File& parent)
{
    return parent.getChildFile (product::maker).getChildFile (product::name);
}
} // namespace

juce::File sharedDocumentsFolder()
{
    if (standInFolder() != juce::File())
        return standInFolder().getChildFile ("Documents");

#if JUCE_WINDOWS
    const auto documents = juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
#else
    // The framework's common Documents folder is /opt, which users cannot write to.
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
#endif

    return documents != juce::File() ? documents : userSettingsFolder();
}

juce::File productDocumentsFolder()
{
    return productFolderIn (sharedDocumentsFolder());
}

juce::File settingsFile (const juce::String& topic)
{
    return fileNamed (productFolderIn (userSettingsFolder()), product::name + ("_" + topic) + ".settings");
}

juce::File fileNamed (const juce::File& folder, const juce::String& name)
{
    return juce::File::createFileWithoutCheckingPath (juce::File::addTrailingSeparator (folder.getFullPathName())
                                                      + name);
}

ScopedStandInFolders::ScopedStandInFolders (const juce::File& standIn) : setter (standInFolder(), standIn) {}
} // namespace k47
