#pragma once

namespace k47::test
{
/** What the calling thread did that an audio thread must not. */
struct Offences
{
    int heapCalls = 0, locks = 0;
};

/** The program that links this replaces glibc's allocation and locking functions by ones that count. */
void startWatching (Offences& offences) noexcept;
void stopWatching() noexcept;

template <typename Work>
void watch (Offences& offences, Work work)
{
    startWatching (offences);
    work();
    stopWatching();
}
} // namespace k47::test
