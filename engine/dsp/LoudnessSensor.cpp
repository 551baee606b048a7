/*
 * Keeps two running mean powers of the same channels, one K-weighted with an adaptive time
 * constant and one unweighted with a fixed one, and converts them to dB when asked. Preparing
 * sizes the filters to the channel list and has to come before processing. The adaptation and the
 * audio loop meet in tau, which is atomic.
 */
#include "engine/dsp/LoudnessSensor.h"

#include "engine/dsp/Levels.h"

namespace k47
{
namespace
{
constexpr double levelSeconds = 0.05;

/** At this slope the time constant stays at its default. */
constexpr double neutralSlopeDbPerSecond = 40.0;

/** As a share of that slope. It keeps a perfectly steady programme from dividing by zero. */
constexpr double slowestPace = 0.25;

// The time constant shortens four times faster than it lengthens.
constexpr double tauFallBlocks = 10.0;
constexpr double tauRiseBlocks = 40.0;

double clampTau (double seconds) noexcept
{
    return std::clamp<double> (seconds, LoudnessSensor::minTauSeconds, LoudnessSensor::maxTauSeconds);
}
} // namespace

void LoudnessSensor::prepare (double rate, const ChannelInfo& channelInfo)
{
    sampleRate = rate;
    channels = channelInfo.nonLfeChannels;
    // The powers are averaged over the channels, so two channels weigh 0.5 each. An empty list
    // gets 0 without reaching the division.
    channelWeight = channels.empty() ? 0.0 : 1.0 / channelInfo.numNonLfe();
    levelCoeff = 1.0 - decayPerSample (levelSeconds, rate);

    filters.resize (channels.size());

    for (auto& filter : filters)
        filter.prepare (rate);

    reset();
}

void LoudnessSensor::reset() noexcept
{
    for (auto& filter : filters)
        filter.reset();

    weightedPower = levelPower = 0.0;
    tau = defaultTauSeconds;
}

void LoudnessSensor::setTau (float seconds) noexcept
{
    // Clamping lets NaN through, and once stored it would survive each later adaptation.
    if (! std::isnan (seconds))
        tau = clampTau (seconds);
}

void LoudnessSensor::adaptTau (float slopeDbPerSecond, float amount) noexcept
{
    // A slope of 80 dB per second gives pace 2 and suits 0.5 s. A slope of 0 is held at 0.25,
    // which asks for 4 s and is clamped to 3 s. With an amount of 0.5 the targets become 0.75 s
    // and 2 s.
    const auto pace = std::abs (slopeDbPerSecond) / neutralSlopeDbPerSecond;
    const auto suited = clampTau (defaultTauSeconds / std::max (pace, slowestPace));
    const auto tauTarget = defaultTauSeconds + (suited - defaultTauSeconds) * std::clamp (amount, 0.0f, 1.0f);

    const double current = tau;
    // One block covers about 9.5 % of the distance when falling and 2.5 % when rising, so the
    // speed in seconds depends on the block length.
    const auto step = 1.0 - std::exp (-1.0 / (current > tauTarget ? tauFallBlocks : tauRiseBlocks));
    tau = clampTau (current + (tauTarget - current) * step);
}

void LoudnessSensor::process (const juce::AudioBuffer<double>& buffer, int numSamples) noexcept
{
    // Read once for the whole block, so a new time constant counts from the next block on.
    const auto tauCoeff = 1.0 - decayPerSample (tau, sampleRate);
    const auto* const* samples = buffer.getArrayOfReadPointers();
    auto weighted = weightedPower, level = levelPower;

    for (int i = 0; i < numSamples; ++i)
    {
        double weightedSum = 0.0, levelSum = 0.0;

        for (size_t j = 0; j < channels.size(); ++j)
        {
            const auto sample = samples[channels[j]][i];
            weightedSum += juce::square (filters[j].process (sample));
            levelSum += juce::square (sample);
        }

        weighted += (channelWeight * weightedSum - weighted) * tauCoeff;
        level += (channelWeight * levelSum - level) * levelCoeff;
    }

    weightedPower = weighted;
    levelPower = level;
}

float LoudnessSensor::powerToLufs() const noexcept
{
    // The offset comes off the floor as well, so silence reads -140.691.
    return static_cast<float> (powerToDb (weightedPower) - loudnessOffsetDb);
}

float LoudnessSensor::powerToDecibels() const noexcept
{
    return static_cast<float> (powerToDb (levelPower));
}
} // namespace k47
