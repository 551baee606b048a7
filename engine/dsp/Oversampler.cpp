/*
 * Raises a block to eight times its rate through three doubling stages, and brings it back through
 * the same stages in reverse order. The result waits in an internal buffer, where it can be
 * changed between the two directions. Each stage remembers past samples for each channel and
 * direction, so that chunks and blocks of uneven length join into one continuous stream. Preparing
 * sets the channel count and the largest block, and has to come before any processing.
 */
#include "engine/dsp/Oversampler.h"

#include "engine/dsp/OversamplerTaps.h"
#include "engine/dsp/simd/Kernels.h"

namespace k47
{
namespace
{
// Points into the stage's vectors without copying, so it is valid only while they stay unchanged.
// The length is that of the odd taps; there is one more even tap.
simd::Polyphase polyphase (const std::vector<double>& evenTaps, const std::vector<double>& oddTaps) noexcept
{
    return { evenTaps.data(), oddTaps.data(), static_cast<int> (oddTaps.size()) };
}
} // namespace

// The layout is the past samples, then room for the new ones, then spare samples at the end for
// kernels that read beyond the last one. It starts out as zeros.
OversamplingStage::History::History (int numPastSamples, int maxLength)
    : numPast (numPastSamples), samples (static_cast<size_t> (numPastSamples + maxLength + simd::filterOverread))
{
}

void OversamplingStage::History::advance (int length) noexcept
{
    // Moves the newest numPast samples to the front. With 8 past samples and a length of 3,
    // indices 3 to 10 move to 0 to 7. The ranges can overlap, which a forward copy allows because
    // the destination begins first.
    std::copy (samples.data() + length, present() + length, samples.data());
}

void OversamplingStage::History::clear() noexcept
{
    std::ranges::fill (samples, 0.0);
}

//==============================================================================
OversamplingStage::OversamplingStage (std::span<const double> coefficients, int maxLength)
    : maxLengthPerCall (maxLength)
{
    // This makes the number of odd taps a multiple of 8: 33 coefficients split into 17 even and 16
    // odd taps.
    jassert (coefficients.size() % 16 == 1);

    for (size_t i = 0; i < coefficients.size(); ++i)
        (i % 2 == 0 ? evenTaps : oddTaps).push_back (coefficients[i]);
}

void OversamplingStage::resize (int numChannels)
{
    // Assigning copies of a silent history replaces the old channels, so a resize also forgets
    // what they held.
    const History silence (static_cast<int> (oddTaps.size()), maxLengthPerCall);
    channels.assign (static_cast<size_t> (numChannels), { silence, silence, silence });
}

void OversamplingStage::reset() noexcept
{
    for (auto& channel : channels)
        for (auto* history : { &channel.upHistory, &channel.downHistoryEarlier, &channel.downHistoryLater })
            history->clear();
}

void OversamplingStage::upsample (int channel, const double* input, int length, double* output) noexcept
{
    jassert (length <= maxLengthPerCall);
    auto& history = channels[static_cast<size_t> (channel)].upHistory;

    // The new samples must lie behind the past ones before the kernel runs, and the history may
    // advance only afterwards, since advancing overwrites its front.
    std::copy_n (input, length, history.present());
    simd::kernels().interpolate (polyphase (evenTaps, oddTaps), history.present(), length, output);
    history.advance (length);
}

void OversamplingStage::downsample (int channel, const double* input, int length, double* output) noexcept
{
    jassert (length <= maxLengthPerCall);
    auto& earlier = channels[static_cast<size_t> (channel)].downHistoryEarlier;
    auto& later = channels[static_cast<size_t> (channel)].downHistoryLater;

    // The length counts pairs: the input holds twice as many samples, and each history receives
    // one sample of each pair. Both then advance by the same length, which keeps the pairs
    // aligned.
    simd::kernels().splitPairs (input, length, earlier.present(), later.present());
    simd::kernels().decimate (polyphase (evenTaps, oddTaps), earlier.present(), later.present(), length, output);
    earlier.advance (length);
    later.advance (length);
}

//==============================================================================
Oversampler::Oversampler()
    : stage1 (stage1Taps, chunkLength), stage2 (stage2Taps, 2 * chunkLength), stage3 (stage3Taps, 4 * chunkLength)
{
}

void Oversampler::prepare (int maximumBlockSize, int numChannels)
{
    for (auto* stage : { &stage1, &stage2, &stage3 })
        stage->resize (numChannels);

    // Both directions loop over this buffer's channels, so the input and the output need at least
    // as many, and no block may be longer than the maximum.
    buffer8x.setSize (numChannels, factor * maximumBlockSize);
    buffer8x.clear();
}

void Oversampler::reset() noexcept
{
    for (auto* stage : { &stage1, &stage2, &stage3 })
        stage->reset();

    buffer8x.clear();
}

int Oversampler::processUp (const juce::AudioBuffer<double>& input, int numSamples) noexcept
{
    for (int channel = 0; channel < buffer8x.getNumChannels(); ++channel)
    {
        for (int start = 0; start < numSamples; start += chunkLength)
        {
            // The last chunk takes what remains: 150 samples go as 64, 64 and 22. The second chunk
            // starts at sample 64 and so lands at 512 in the 8x buffer.
            const auto length = std::min (chunkLength, numSamples - start);
            stage1.upsample (channel, input.getReadPointer (channel, start), length, buffer2x.data());
            stage2.upsample (channel, buffer2x.data(), 2 * length, buffer4x.data());
            stage3.upsample (channel, buffer4x.data(), 4 * length, buffer8x.getWritePointer (channel, factor * start));
        }
    }

    return factor * numSamples;
}

// The lengths are those of each stage's output. For a full chunk, stage 3 turns 512 samples into
// 256, stage 2 makes 128 of them, and stage 1 makes 64.
void Oversampler::processDown (juce::AudioBuffer<double>& output, int numSamples) noexcept
{
    for (int channel = 0; channel < buffer8x.getNumChannels(); ++channel)
    {
        for (int start = 0; start < numSamples; start += chunkLength)
        {
            const auto length = std::min (chunkLength, numSamples - start);
            stage3.downsample (channel, buffer8x.getReadPointer (channel, factor * start), 4 * length, buffer4x.data());
            stage2.downsample (channel, buffer4x.data(), 2 * length, buffer2x.data());
            stage1.downsample (channel, buffer2x.data(), length, output.getWritePointer (channel, start));
        }
    }
}
} // namespace k47
