#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace k47
{
/** One doubling of the rate and the way back, through the same low-pass filter in polyphase form.
    Either way it costs one multiply-add for each tap and each sample at the lower rate.
*/
class OversamplingStage
{
public:
    /** A call may take at most maxLength samples at the lower rate. */
    OversamplingStage (std::span<const double> coefficients, int maxLength);

    void resize (int numChannels);
    void reset() noexcept;

    /** Both lengths count samples at the lower rate. The two directions keep their own histories. */
    void upsample (int channel, const double* input, int length, double* output) noexcept;
    void downsample (int channel, const double* input, int length, double* output) noexcept;

private:
    /** Past samples directly followed by room for new ones, so that a filter reads both as one run. */
    class History
    {
    public:
        History (int numPastSamples, int maxLength);

        double* present() noexcept { return samples.data() + numPast; }
        void advance (int length) noexcept;
        void clear() noexcept;

    private:
        int numPast;
        std::vector<double> samples;
    };

    struct Channel
    {
        History upHistory, downHistoryEarlier, downHistoryLater;
    };

    std::vector<double> evenTaps, oddTaps;
    int maxLengthPerCall;
    std::vector<Channel> channels;
};

/** Raises a block to eight times its rate and brings it back, in three stages each way. */
class Oversampler
{
public:
    static constexpr int factor = 8;

    /** The round trip delays low frequencies by 3.39 samples. */
    static constexpr int latencySamples = 3;

    Oversampler();

    void prepare (int maximumBlockSize, int numChannels);
    void reset() noexcept;

    /** Leaves the result in the 8x buffer, and returns its length. */
    int processUp (const juce::AudioBuffer<double>& input, int numSamples) noexcept;

    /** Brings the 8x buffer back down, with whatever was done to it. The count is at the lower rate. */
    void processDown (juce::AudioBuffer<double>& output, int numSamples) noexcept;

    juce::AudioBuffer<double>& getBuffer8x() noexcept { return buffer8x; }

private:
    /** A block goes through all three stages in chunks of this length, which stay in the fastest cache. */
    static constexpr int chunkLength = 64;

    OversamplingStage stage1, stage2, stage3;
    std::array<double, size_t { 2 } * chunkLength> buffer2x {};
    std::array<double, size_t { 4 } * chunkLength> buffer4x {};
    juce::AudioBuffer<double> buffer8x;
};
} // namespace k47
