/*
 * Makes, reads and writes audio as a Programme of samples, rate and channel layout. One table of
 * named layouts serves the lookup by name, the choice by channel count and the lists in the
 * messages, so an entry added there reaches all three. The demo is computed sample by sample from
 * functions of time, while files go through JUCE's readers. Writing encodes the whole WAV in
 * memory first and then replaces the file's contents.
 */
#include "tools/host/Programme.h"

#include "tools/host/HostError.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace k47::host
{
namespace
{
using Set = juce::AudioChannelSet;

/** Of two with the same number of channels, the usual one comes first. */
std::vector<std::pair<const char*, Set>> namedLayouts()
{
    return { { "mono", Set::mono() },
             { "stereo", Set::stereo() },
             { "LCR", Set::createLCR() },
             { "quad", Set::quadraphonic() },
             { "5.1", Set::create5point1() },
             { "7.1", Set::create7point1() },
             { "5.1.2", Set::create5point1point2() },
             { "5.1.4", Set::create5point1point4() },
             { "7.1.2", Set::create7point1point2() },
             { "7.1.4", Set::create7point1point4() },
             { "9.1.6", Set::create9point1point6() } };
}

Set layoutNamed (const juce::String& wanted)
{
    for (const auto& [name, layout] : namedLayouts())
        if (wanted.equalsIgnoreCase (name))
            return layout;

    throw HostError ("Unsupported layout " + wanted.quoted() + "; there are " + layoutNames());
}

// Takes the first match, so 8 channels mean 7.1 rather than 5.1.2, and 10 mean 5.1.4 rather than
// 7.1.2. A count that is not in the table, such as 5, throws.
Set usualLayoutFor (int numChannels)
{
    for (const auto& [name, layout] : namedLayouts())
        if (layout.size() == numChannels)
            return layout;

    throw HostError ("Unsupported layout of " + juce::String (numChannels) + " channels; there are " + layoutNames());
}

//==============================================================================
constexpr double secondsPerBeat = 60.0 / tempoBpm;
// Four beats to the bar: at 120 bpm a beat lasts 0.5 s and a bar 2 s.
constexpr double secondsPerBar = 4.0 * secondsPerBeat;

struct Bar
{
    double levelDb, rootHertz;
};

constexpr auto demoBars = std::to_array<Bar> ({ { -16.0, 55.0 },
                                                { -11.0, 43.65 },
                                                { -5.0, 65.41 },
                                                { 0.0, 49.0 },
                                                { 0.0, 55.0 },
                                                { -20.0, 43.65 },
                                                { -8.0, 65.41 },
                                                { -2.0, 49.0 } });

double sine (double cycles)
{
    return std::sin (juce::MathConstants<double>::twoPi * cycles);
}

double kick (double time)
{
    const auto age = std::fmod (time, secondsPerBeat);
    // The term with 3.0 adds a phase that settles at 3 turns, so the pitch starts at 50 + 3 * 40 =
    // 170 Hz and falls towards 50 Hz.
    return 0.5 * std::exp (-14.0 * age) * sine (50.0 * age + 3.0 * (1.0 - std::exp (-40.0 * age)));
}

double snareAndHat (double time, double noise)
{
    // The offset of one beat puts the snare at 0.5 s, 1.5 s and so on, the second and fourth beats
    // of a bar; the hat falls on every half beat.
    const auto snareAge = std::fmod (time + secondsPerBeat, 2.0 * secondsPerBeat);
    const auto hatAge = std::fmod (time, 0.5 * secondsPerBeat);
    return 0.2 * std::exp (-22.0 * snareAge) * (noise + 0.5 * sine (190.0 * snareAge))
           + 0.06 * std::exp (-90.0 * hatAge) * noise;
}

/** The chord is tuned a little differently in each channel, which gives the correlation meter something to read. */
double bassAndChord (double time, double rootHertz, int channel)
{
    const auto age = std::fmod (time, secondsPerBar);
    // Ramps of 10 ms at both ends of the bar bring the sound to zero where the root changes and
    // the phase restarts, which could otherwise click.
    const auto envelope = std::min ({ 1.0, 100.0 * age, 100.0 * (secondsPerBar - age) });
    // A root of 55 Hz gives chord tones at 220, 330 and 440 Hz in channel 0; channel 1 is 0.2 %
    // higher, so its lowest is 220.44 Hz.
    const auto cycles = 4.0 * rootHertz * (1.0 + 0.002 * channel) * age;
    return envelope
           * (0.12 * sine (rootHertz * age) + 0.05 * (sine (cycles) + sine (1.5 * cycles) + sine (2 * cycles)));
}

juce::MemoryBlock encodeWav (const Programme& programme)
{
    constexpr int bitsPerSample = 32;

    juce::WavAudioFormat wav;
    const auto& [audio, rate, layout] = programme;
    // A layout that the format does not support is written as the same number of discrete channels
    // instead of being refused.
    const auto wavLayout = wav.isChannelLayoutSupported (layout) ? layout : Set::discreteChannels (layout.size());

    juce::MemoryBlock bytes;
    auto stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.release(), rate, wavLayout, bitsPerSample, {}, 0));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    // Must precede the return, as the writer's stream still refers to the bytes and sets their
    // final size when destroyed.
    writer.reset(); // completes the header
    return bytes;
}
} // namespace

juce::String layoutNames()
{
    juce::StringArray names;

    for (const auto& [name, layout] : namedLayouts())
        names.add (name);

    return names.joinIntoString (", ");
}

Programme makeDemo (const juce::String& layoutName)
{
    constexpr double rate = 48000.0;
    constexpr auto framesPerBar = static_cast<int> (secondsPerBar * rate);

    const auto layout = layoutName.isEmpty() ? Set::stereo() : layoutNamed (layoutName);
    juce::AudioBuffer<float> audio (layout.size(), static_cast<int> (demoBars.size()) * framesPerBar);
    // The fixed seed makes the demo the same on each run. The sequence runs on from channel to
    // channel, so their noise differs.
    juce::Random random (1);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto isLfe = layout.getTypeOfChannel (channel) == Set::LFE;

        for (int frame = 0; frame < audio.getNumSamples(); ++frame)
        {
            // A bar is 96000 frames, so frame 96000 is the first of entry 1, and the last frame,
            // 767999, falls in entry 7.
            const auto& bar = demoBars[static_cast<size_t> (frame / framesPerBar)];
            const auto time = frame / rate;
            auto mix = kick (time);

            if (! isLfe)
                mix +=
                    snareAndHat (time, 2.0 * random.nextDouble() - 1.0) + bassAndChord (time, bar.rootHertz, channel);

            audio.setSample (channel, frame, static_cast<float> (juce::Decibels::decibelsToGain (bar.levelDb) * mix));
        }
    }

    return { std::move (audio), rate, layout };
}

Programme readProgramme (const juce::File& file, const juce::String& layoutName)
{
    // Keeps the length within an int, with room for the latency that render adds.
    constexpr juce::int64 maximumFrames = 1 << 30;

    if (! file.existsAsFile())
        throw HostError ("No such file: " + file.getFullPathName());

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr || reader->lengthInSamples <= 0 || reader->lengthInSamples > maximumFrames)
        throw HostError ("Cannot read audio from " + file.getFullPathName());

    const auto numChannels = static_cast<int> (reader->numChannels);
    const auto layout = layoutName.isEmpty() ? usualLayoutFor (numChannels) : layoutNamed (layoutName);

    if (layout.size() != numChannels)
        throw HostError ("The layout " + layoutName + " does not fit " + juce::String (numChannels) + " channels");

    juce::AudioBuffer<float> audio (numChannels, static_cast<int> (reader->lengthInSamples));

    if (! reader->read (audio.getArrayOfWritePointers(), numChannels, 0, audio.getNumSamples()))
        throw HostError ("Cannot read audio from " + file.getFullPathName());

    return { std::move (audio), reader->sampleRate, layout };
}

void writeWav (const Programme& programme, const juce::File& file)
{
    const auto bytes = encodeWav (programme);
    juce::FileOutputStream stream (file);

    // An existing file opens at its end, so the position goes back to 0 before truncate, which
    // cuts at the current position.
    const auto wasWritten = stream.openedOk() && stream.setPosition (0) && stream.truncate().wasOk()
                            && stream.write (bytes.getData(), bytes.getSize());
    // Data may still sit in the stream's buffer, so a write error may show only after the flush.
    stream.flush();

    if (! wasWritten || stream.getStatus().failed())
        throw HostError ("Cannot write " + file.getFullPathName());
}
} // namespace k47::host
