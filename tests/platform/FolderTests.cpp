#include "platform/Folders.h"
#include "tests/support/ScopedHome.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
#if ! JUCE_WINDOWS
TEST (Folders, TreatAnEmptyOrRelativeHomeLikeAMissingDocumentsFolder)
{
    const ScopedStandInFolders realFolders { juce::File() }; // whose names alone are read here

    // With HOME unset, JUCE asks the account database. The scope ends with the lambda, before the
    // loop sets its own values.
    const auto accountHome = []
    {
        const ScopedHome unset (nullptr);
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    }();

    // Every absolute path lies under the root, so with such a home the check below would prove
    // nothing.
    if (! juce::File::isAbsolutePath (accountHome.getFullPathName()) || accountHome.isRoot())
        GTEST_SKIP() << "This account has no home folder of its own";

    for (const auto* home : { "", ".", "relative/home" })
    {
        const ScopedHome scopedHome (home);
        const auto documents = productDocumentsFolder();

        EXPECT_TRUE (documents.isAChildOf (accountHome)) << '"' << home << "\" gives " << documents.getFullPathName();
        EXPECT_EQ (documents, settingsFile ("Presets").getParentDirectory()) << '"' << home << '"';
    }
}

TEST (Folders, WithNoHomeAtAllThereIsNoSettingsFolder)
{
    const ScopedStandInFolders realFolders { juce::File() }; // whose names alone are read here
    const ScopedStandInAccountHome accountWithoutHome { juce::File() };

    // The cast gives the list one type to deduce, as a bare nullptr beside string literals would
    // not compile.
    for (const auto* home : { static_cast<const char*> (nullptr), "", "relative/home" })
    {
        const ScopedHome scopedHome (home);
        const auto shown = home != nullptr ? '"' + std::string (home) + '"' : std::string ("unset");

        EXPECT_EQ (userHomeFolder(), juce::File()) << shown;
        EXPECT_EQ (settingsFolder(), juce::File()) << shown;
        EXPECT_EQ (settingsFile ("Presets"), juce::File()) << shown;
    }
}
#endif
} // namespace
} // namespace k47::test
