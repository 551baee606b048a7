#include "engine/dsp/simd/Kernels.h"
#include "tests/support/ExpectedOutput.h"
#include "tests/support/Processors.h"

namespace k47::test
{
namespace
{
std::unique_ptr<PluginProcessor> makeProcessorFor (const ExpectedOutput& expected)
{
    auto processor = makePreparedProcessor (expected.layout, expected.rate, expected.blockSize);

    for (const auto& [name, value] : expected.settings)
        for (const auto& info : parameterTable)
            if (std::string_view (info.name) == name)
                setParameter (*processor, info.id, value);

    return processor;
}

void expectTheSound()
{
    for (const auto& expected : expectedOutputs())
        expected.expectMatches (render (*makeProcessorFor (expected), expected.makeInput(), expected.blockSize));
}

TEST (ExpectedOutput, MatchesWithTheBestInstructionSet)
{
    expectTheSound();
}

TEST (ExpectedOutput, MatchesWithTheBaselineInstructionSet)
{
    simd::useInstructionSet (simd::InstructionSet::sse2);
    expectTheSound();
    simd::useBestInstructionSet();
}

TEST (ExpectedOutput, MatchesForFloatAndDoubleBlocksBeyondThePreparedSize)
{
    for (const auto& expected : expectedOutputs())
    {
        const auto input = expected.makeInput();
        expected.expectMatches (render (*makeProcessorFor (expected), input, input.getNumSamples()));

        juce::AudioBuffer<float> floats;
        floats.makeCopyOf (input);
        expected.expectMatches (render (*makeProcessorFor (expected), floats, 3 * expected.blockSize));
    }
}

TEST (ExpectedOutput, MatchesAgainAfterReleasingResources)
{
    const auto expected = expectedOutputs().front();
    const auto processor = makeProcessorFor (expected);

    render (*processor, makeAudio (2, 1.3, programme));
    processor->releaseResources();
    expected.expectMatches (render (*processor, expected.makeInput(), expected.blockSize));
}
} // namespace
} // namespace k47::test
