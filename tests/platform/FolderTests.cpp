#include "platform/Folders.h"
#include "tests/support/TestEnvironment.h"

namespace k47::test
{
namespace
{
#if ! JUCE_WINDOWS
/** HOME as a host might hand it on, for as long as this exists; null leaves it unset. */
class ScopedHome
{
public:
    explicit ScopedHome (const char* home)
    {
        if (const auto* current = std::getenv ("HOME"))
            previous = current;

        set (home);
    }

    ~ScopedHome() { set (previous ? previous->c_str() : nullptr); }

private:
    static void set (const char* home)
    {
        if (home != nullptr)
            setenv ("HOME", home, 1);
        else
            unsetenv ("HOME");
    }

    std::optional<std::string> previous;
};

TEST (Folders, TreatAnEmptyOrRelativeHomeLikeAMissingDocumentsFolder)
{
    const ScopedStandInFolders realFolders { juce::File() }; // whose names alone are read here

    const auto accountHome = []
    {
        const ScopedHome unset (nullptr);
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    }();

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
#endif
} // namespace
} // namespace k47::test
