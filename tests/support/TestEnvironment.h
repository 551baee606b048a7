#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// Every test runs on the message thread, with empty Documents and settings folders of its own.

namespace k47::test
{
/** The running test's temporary folder. The stand-ins for the user's folders lie inside it. */
juce::File scratchFolder();

/** Delivers messages and timers for so long. */
inline void runMessageLoop (int milliseconds = 20)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Delivers messages and timers until the condition holds. False if it still does not after a generous while. */
template <typename Condition>
[[nodiscard]] bool eventually (Condition condition)
{
    const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (20.0);

    while (! condition())
    {
        if (juce::Time::getCurrentTime() > deadline)
            return false;

        runMessageLoop (5);
    }

    return true;
}
} // namespace k47::test

// What a failing expectation prints.
namespace juce
{
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo (const StringArray& texts, std::ostream* out)
{
    *out << '[' << texts.joinIntoString (", ") << ']';
}

inline void PrintTo (const File& file, std::ostream* out)
{
    *out << file.getFullPathName();
}
} // namespace juce
