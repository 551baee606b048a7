/*
 * Wraps a libebur128 meter: interleave() turns a buffer into the sample order that the library
 * reads, add() feeds it, and the getters give the readings for everything added so far.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <ebur128.h>

namespace k47::test
{
/** libebur128, as the second opinion on our meters and the yardstick for our speed. */
class Ebur128
{
public:
    // Momentary and short-term loudness need no flags of their own, as the library's modes for
    // integrated loudness and loudness range include them. A fractional rate loses its fraction.
    Ebur128 (int numChannels, double rate)
        : state (ebur128_init (static_cast<unsigned> (numChannels),
                               static_cast<unsigned long> (rate),
                               EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK))
    {
    }

    template <typename Sample>
    static std::vector<float> interleave (const juce::AudioBuffer<Sample>& audio)
    {
        std::vector<float> frames;

        for (int frame = 0; frame < audio.getNumSamples(); ++frame)
            for (int channel = 0; channel < audio.getNumChannels(); ++channel)
                frames.push_back (static_cast<float> (audio.getSample (channel, frame)));

        return frames;
    }

    void add (const std::vector<float>& frames)
    {
        // The library counts frames, not samples: 960 stereo values are 480 frames. The vector
        // must hold whole frames.
        ebur128_add_frames_float (state.get(), frames.data(), frames.size() / state->channels);
    }

    double momentaryLufs() const { return read (ebur128_loudness_momentary); }
    double shortTermLufs() const { return read (ebur128_loudness_shortterm); }
    double integratedLufs() const { return read (ebur128_loudness_global); }
    double loudnessRangeLu() const { return read (ebur128_loudness_range); }

    double truePeakDb() const
    {
        // The library reports a linear peak for each channel; the largest is converted. Silence
        // gives -100 dB, JUCE's default floor.
        double peak = 0.0;

        for (unsigned channel = 0; channel < state->channels; ++channel)
            peak = std::max (
                peak, read ([channel] (auto* meter, double* result) { ebur128_true_peak (meter, channel, result); }));

        return juce::Decibels::gainToDecibels (peak);
    }

private:
    template <typename Getter>
    double read (Getter getter) const
    {
        // If a getter leaves the result unwritten, the reading is NaN, which fails a comparison
        // instead of passing as a plausible value.
        auto result = std::numeric_limits<double>::quiet_NaN();
        getter (state.get(), &result);
        return result;
    }

    struct Destroy
    {
        // The library wants the address of the pointer, so that it can clear it; here that is the
        // parameter's own copy.
        void operator() (ebur128_state* meter) const { ebur128_destroy (&meter); }
    };

    std::unique_ptr<ebur128_state, Destroy> state;
};
} // namespace k47::test
