#include "platform/Folders.h"

#include "platform/Product.h"

#if ! JUCE_WINDOWS
#include <pwd.h>
#include <unistd.h>
#endif

namespace k47
{
namespace
{
juce::File& standInFolder()
{
    static juce::File folder;
    return folder;
}

#if ! JUCE_WINDOWS
std::optional<juce::File>& standInAccountHome()
{
    static std::optional<juce::File> home;
    return home;
}

/** The framework builds the user's folders on HOME as it finds it: an empty one puts them at the top of the file
    system, and a relative one under whatever the host's working folder is at the moment. Unset, it asks the account.
*/
bool isHomeUsable()
{
    const auto* home = std::getenv ("HOME");
    return home == nullptr || home[0] == '/';
}

/** The home folder that the account names, or none. */
juce::File accountHomeFolder()
{
    if (standInAccountHome().has_value())
        return *standInAccountHome();

    constexpr size_t roomForTheAccountsTexts = 16384; // far more than any account entry takes

    passwd account {};
    passwd* found = nullptr;
    std::array<char, roomForTheAccountsTexts> strings {};

    if (getpwuid_r (getuid(), &account, strings.data(), strings.size(), &found) != 0 || found == nullptr
        || account.pw_dir == nullptr || account.pw_dir[0] != '/')
        return {};

    return juce::File (juce::CharPointer_UTF8 (account.pw_dir));
}
#endif

/** Where the framework keeps the settings of every program, on a usable HOME, else on the account's home folder.
    With no home at all, that is the top of the file system's ".config".
*/
juce::File frameworkSettingsFolder()
{
#if ! JUCE_WINDOWS
    // Where the framework would look with HOME unset.
    if (! isHomeUsable())
        return accountHomeFolder().getChildFile (".config");
#endif

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

juce::File userSettingsFolder()
{
    if (standInFolder() != juce::File())
        return standInFolder().getChildFile ("Settings");

#if ! JUCE_WINDOWS
    // A folder at the top of the file system belongs to no one user.
    if (userHomeFolder() == juce::File())
        return {};
#endif

    return frameworkSettingsFolder();
}

juce::File productFolderIn (const juce::File& parent)
{
    return parent.getChildFile (product::maker).getChildFile (product::name);
}
} // namespace

#if ! JUCE_WINDOWS
juce::File userHomeFolder()
{
    if (const auto* home = std::getenv ("HOME"); home != nullptr && home[0] == '/')
        return juce::File (juce::CharPointer_UTF8 (home));

    return accountHomeFolder();
}
#endif

juce::File sharedDocumentsFolder()
{
    if (standInFolder() != juce::File())
        return standInFolder().getChildFile ("Documents");

#if JUCE_WINDOWS
    const auto documents = juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
#else
    // The framework's common Documents folder is /opt, which users cannot write to.
    const auto documents =
        isHomeUsable() ? juce::File::getSpecialLocation (juce::File::userDocumentsDirectory) : juce::File();
#endif

    // With no home at all, that is at the top of the file system, where the preset browser's writes fail and say so.
    return documents != juce::File() ? documents : frameworkSettingsFolder();
}

juce::File productDocumentsFolder()
{
    return productFolderIn (sharedDocumentsFolder());
}

juce::File settingsFolder()
{
    const auto folder = userSettingsFolder();
    return folder != juce::File() ? productFolderIn (folder) : juce::File();
}

juce::File settingsFile (const juce::String& topic)
{
    const auto folder = settingsFolder();
    return folder != juce::File() ? fileNamed (folder, product::name + ("_" + topic) + ".settings") : juce::File();
}

juce::File fileNamed (const juce::File& folder, const juce::String& name)
{
    return juce::File::createFileWithoutCheckingPath (juce::File::addTrailingSeparator (folder.getFullPathName())
                                                      + name);
}

ScopedStandInFolders::ScopedStandInFolders (const juce::File& standIn) : setter (standInFolder(), standIn) {}

#if ! JUCE_WINDOWS
ScopedStandInAccountHome::ScopedStandInAccountHome (const juce::File& home) : setter (standInAccountHome(), home) {}
#endif
} // namespace k47
