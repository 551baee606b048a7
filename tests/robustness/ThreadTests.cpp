/*
 * Runs audio, automation, saving, restoring and meter resets on five threads at once, while the
 * main thread opens and closes the editor. Each Busy object repeats one job until its destruction,
 * and its round counter lets the main thread wait for the audio to progress.
 */
#include "tests/support/Processors.h"
#include "tests/support/User.h"

#include <thread>

namespace k47::test
{
namespace
{
/** Repeats some work on a thread of its own for as long as it exists. */
class Busy
{
public:
    explicit Busy (std::function<void (int round)> work)
        : thread (
            [this, repeat = std::move (work)] (const std::stop_token& stop)
            {
                // The counter rises before the work is called, so it tells how many rounds have
                // begun, not how many are finished.
                for (; ! stop.stop_requested(); juce::Thread::sleep (1))
                    repeat (rounds++);
            })
    {
    }

    std::atomic<int> rounds { 0 };

private:
    // Declared after the counter, so the counter exists before the thread starts. On destruction
    // the jthread goes first: it requests the stop and joins while the counter is still alive.
    std::jthread thread;
};

void resetSomething (MeterEngine& meters, int round)
{
    constexpr std::array resets { &MeterEngine::resetIntegrated, &MeterEngine::resetLoudnessRange,
                                  &MeterEngine::resetReadings, &MeterEngine::resetTruePeak };

    // Not so often that nothing is ever measured.
    if (round % 50 == 0)
        (meters.*resets[static_cast<size_t> (round / 50) % resets.size()])();
}

// Its real judge is ThreadSanitizer: scripts/test tsan.
TEST (Threads, AudioRunsWhileOthersAutomateSaveRestoreResetAndOpenTheEditor)
{
    constexpr double rate = 8000.0; // so that the loudness meters complete their blocks often
    const auto processor = makePreparedProcessor (juce::AudioChannelSet::create7point1(), rate);
    const auto input = makeAudio (8, 0.1, programme, rate);
    const auto parameters = processor->getParameters();
    const auto initialState = saveState (*processor);
    // Only the automation thread draws from this, so it needs no lock.
    juce::Random random (47);

    // The threads come after all that they refer to, so they are joined before the processor and
    // the input are destroyed, even when an assertion ends the test early.
    const Busy audio ([&] (int) { EXPECT_TRUE (isFinite (render (*processor, input))); });
    const Busy automation ([&] (int round)
                           { parameters[round % parameters.size()]->setValueNotifyingHost (random.nextFloat()); });
    const Busy saving ([&] (int) { EXPECT_FALSE (saveState (*processor).isEmpty()); });
    const Busy restoring (
        [&] (int round)
        { EXPECT_TRUE (processor->restoreState (round % 8 == 0 ? initialState : saveState (*processor))); });
    const Busy resetting ([&] (int round) { resetSomething (processor->meters, round); });

    for (int opening = 0; opening < 6; ++opening)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor->createEditor());
        showInWindow (*editor);
        processor->setMeterReference51 (opening % 2 == 0);
        processor->setSkyTau (0.5f);

        // Ten more audio rounds must begin while this editor is open, so that the two truly
        // overlap.
        const auto target = audio.rounds + 10;
        ASSERT_TRUE (eventually ([&] { return audio.rounds >= target; }));
        runMessageLoop (150);
    }
}
} // namespace
} // namespace k47::test
