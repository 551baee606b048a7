/*
 * Renders stored cases and compares them with their expected output under conditions that must not
 * matter: the instruction set, the block size, the sample type and earlier use. Except in the last
 * test, each render gets a processor of its own, so no state passes from one to another.
 */
#include "tests/support/ExpectedOutput.h"
#include "tests/support/InstructionSets.h"
#include "tests/support/Processors.h"

namespace k47::test
{
namespace
{
std::unique_ptr<PluginProcessor> makeProcessorFor (const ExpectedOutput& expected)
{
    auto processor = makePreparedProcessor (expected.layout, expected.rate, expected.blockSize);

    // Settings are stored by parameter name, and the table turns each name into the id that
    // setParameter needs.
    for (const auto& [name, value] : expected.settings)
        for (const auto& info : parameterTable)
            if (std::string_view (info.name) == name)
                setParameter (*processor, info.id, value);

    return processor;
}

TEST (ExpectedOutput, MatchesWithEveryInstructionSet)
{
    for (const auto& expected : expectedOutputs())
    {
        const auto input = expected.makeInput();
        forEachInstructionSet (
            [&] { expected.expectMatches (render (*makeProcessorFor (expected), input, expected.blockSize)); });
    }
}

TEST (ExpectedOutput, MatchesForFloatAndDoubleBlocksBeyondThePreparedSize)
{
    for (const auto& expected : expectedOutputs())
    {
        const auto input = expected.makeInput();
        // The whole input goes in as one block, and below in blocks of three times the prepared
        // size.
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

    // Fills filters and meters with other material first, so the match below holds only if
    // releasing has cleared what could be heard.
    render (*processor, makeAudio (2, 1.3, programme));
    processor->releaseResources();
    expected.expectMatches (render (*processor, expected.makeInput(), expected.blockSize));
}
} // namespace
} // namespace k47::test
