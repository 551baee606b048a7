#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace k47::test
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

    ScopedHome (const ScopedHome&) = delete;
    ScopedHome& operator= (const ScopedHome&) = delete;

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
#endif
} // namespace k47::test
