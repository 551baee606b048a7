#pragma once

#include "tests/support/TestEnvironment.h"

namespace k47::test
{
/** For tests that load the built module, which knows nothing of stand-in folders and uses the system's own.

    On Linux those follow HOME, which is each test's scratch folder. Windows cannot be told to use others, so there
    the tests run only in the throw-away Wine prefix that scripts/windows makes.
*/
class WithModule : public testing::Test
{
protected:
    /** Spelt out, so that the tests notice if the plug-in looks elsewhere. */
    static juce::File presetFolder()
    {
#if JUCE_WINDOWS
        return juce::File (R"(C:\users\Public\Documents\Vantrel\K47 Orvane\Presets)");
#else
        return scratchFolder().getChildFile ("Documents/Vantrel/K47 Orvane/Presets");
#endif
    }

#if JUCE_WINDOWS
    void SetUp() override
    {
        const auto isWine = juce::DynamicLibrary ("ntdll.dll").getFunction ("wine_get_version") != nullptr;

        if (! isWine || juce::SystemStats::getEnvironmentVariable ("K47_THROW_AWAY_PREFIX", {}).isEmpty())
            GTEST_SKIP() << "The module would write to this machine's real public Documents folder";

        ASSERT_TRUE (presetFolder().deleteRecursively());
    }
#endif
};
} // namespace k47::test
