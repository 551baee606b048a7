#pragma once

#include "engine/dsp/Levels.h"

#include <atomic>

namespace k47
{
/** Raises a maximum that another thread may clear at any moment, without losing that clearing. */
inline void raiseTo (std::atomic<float>& maximum, float value) noexcept
{
    for (auto current = maximum.load(); value > current;)
        if (maximum.compare_exchange_weak (current, value))
            return;
}

/** The largest amplitude since the last reset. Any thread may call anything. */
class HeldPeak
{
public:
    void raise (double amplitude) noexcept { raiseTo (linear, static_cast<float> (amplitude)); }
    void reset() noexcept { linear = 0.0f; }

    float getDecibels() const noexcept { return static_cast<float> (amplitudeToDb (linear)); }

private:
    std::atomic<float> linear { 0.0f };
};
} // namespace k47
