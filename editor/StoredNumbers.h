#pragma once

#include <juce_core/juce_core.h>

#include <charconv>
#include <optional>

namespace k47
{
/** The number in a value from a project, a preset or a settings file, where anything at all may stand.
    Nothing unless it is finite. The framework's own conversions overflow on absurd values.
*/
inline std::optional<double> readStoredNumber (const juce::var& stored)
{
    const auto text = stored.toString().trim().toStdString();
    auto number = 0.0;
    const auto result = std::from_chars (text.data(), text.data() + text.size(), number);

    return result.ec == std::errc() && std::isfinite (number) ? std::optional (number) : std::nullopt;
}

/** Its whole part, held within the range of an int; 0 if there is no number. */
inline int readStoredInteger (const juce::var& stored)
{
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int> (std::clamp (readStoredNumber (stored).value_or (0.0), -limit, limit));
}
} // namespace k47
