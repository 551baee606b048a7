/*
 * Moves a simulated mass by one time step for each update and gives its position as the reduction
 * in dB. Each step first lets the springs and the damper act, then checks the distance to the
 * target, and a glide in progress replaces the position that the springs gave. Until an amount is
 * set, there is no damping and no pull from the input.
 */
#include "engine/dsp/SkyhookStabiliser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace k47
{
namespace
{
constexpr float targetStiffness = 75.0f;
constexpr float glideThresholdDb = 3.0f;
// Counted in updates, so a glide lasts 50 ms at 1000 updates per second.
constexpr int numGlideSteps = 50;
} // namespace

void SkyhookStabiliser::prepare (double sampleRate, double updateRate) noexcept
{
    timeStep = static_cast<float> (1.0 / updateRate);
    // Rounded to whole samples, so 44100 Hz with 1000 updates per second gives 44. It is at least
    // 1 even when updates are asked for faster than samples come.
    stepsPerUpdate = std::max (1, static_cast<int> (std::lround (sampleRate / updateRate)));
    reset();
}

void SkyhookStabiliser::reset() noexcept
{
    position = velocity = glideFrom = glideTo = 0.0f;
    glideActive = false;
    glideStep = 0;
}

void SkyhookStabiliser::setAmount (float amount) noexcept
{
    const auto composure = std::clamp (amount, 0.0f, 1.0f);
    const auto inputSpringHz = 0.5f - 0.4f * composure;
    const auto dampingRatio = 0.6f + 0.25f * composure;
    const auto omega = inputSpringHz * 2.0f * std::numbers::pi_v<float>;

    // From no composure to full, the target's spring stiffens from 37.5 to 112.5, while the
    // input's spring weakens from about 9.87 to 0.39.
    targetGain = 0.5f + composure;
    inputStiffness = omega * omega;
    damping = omega * dampingRatio * 2.0f;
}

float SkyhookStabiliser::step (float inputDb, float targetDb) noexcept
{
    integrate (inputDb, targetDb);
    stopAtZero();

    if (! glideActive && std::abs (targetDb - position) > glideThresholdDb)
    {
        glideActive = true;
        glideFrom = position;
        glideTo = targetDb;
        glideStep = 0;
    }

    if (glideActive)
        glide();

    // A glide towards a negative target would also go below zero, so the check is repeated.
    stopAtZero();
    return position;
}

void SkyhookStabiliser::integrate (float inputDb, float targetDb) noexcept
{
    const auto force = targetGain * targetStiffness * (targetDb - position) + inputStiffness * (inputDb - position)
                       - damping * velocity;
    // The position uses the speed just updated. Taking the old speed instead would feed energy
    // into the oscillation.
    velocity += timeStep * force;
    position += timeStep * velocity;
}

/** A glide lands on the target that it started with, whatever is asked meanwhile. */
void SkyhookStabiliser::glide() noexcept
{
    // The first step already counts: a glide from 0 to 10 dB starts with 0.2 dB. The mass is at
    // rest afterwards, so the springs take over without leftover speed.
    const auto progress = static_cast<float> (++glideStep) / numGlideSteps;
    position = glideFrom + (glideTo - glideFrom) * progress;
    velocity = 0.0f;
    glideActive = glideStep < numGlideSteps;
}

void SkyhookStabiliser::stopAtZero() noexcept
{
    if (position < 0.0f)
    {
        position = 0.0f;
        // Downward speed is dropped, or the mass would go on pushing against zero and rise late.
        // Upward speed stays.
        velocity = std::max (velocity, 0.0f);
    }
}
} // namespace k47
