#pragma once

namespace k47
{
/** The slow gain reduction, in dB, as a unit mass between two springs: one pulls it to a target, the other to what
    the limiter is doing. The damper hangs from the sky: it resists the mass's own speed, whatever the springs' ends do.
    A target more than 3 dB away is reached by a straight glide instead.
*/
class SkyhookStabiliser
{
public:
    void prepare (double sampleRate, double updateRate) noexcept;
    void reset() noexcept;

    /** More composure (0 to 1) holds the mass more firmly to the target, and lets the limiter move it less. */
    void setAmount (float amount) noexcept;

    /** Advances by one update and returns the new reduction, which is never negative. */
    float step (float inputDb, float targetDb) noexcept;

    /** How many samples pass between two updates. */
    int getStepsPerUpdate() const noexcept { return stepsPerUpdate; }

private:
    void integrate (float inputDb, float targetDb) noexcept;
    void glide() noexcept;
    void stopAtZero() noexcept;

    float position = 0.0f, velocity = 0.0f;
    float timeStep = 0.001f;
    int stepsPerUpdate = 48;
    float inputStiffness = 0.0f, damping = 0.0f, targetGain = 1.0f;

    bool glideActive = false;
    float glideFrom = 0.0f, glideTo = 0.0f;
    int glideStep = 0;
};
} // namespace k47
