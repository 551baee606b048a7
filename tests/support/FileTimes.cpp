/*
 * Sets the last write time of a file or folder to 24 hours before now.
 */
#include "tests/support/FileTimes.h"

#include <filesystem>
#include <gtest/gtest.h>

#if JUCE_WINDOWS
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace k47::test
{
void makeADayOld (const juce::File& entry)
{
#if JUCE_WINDOWS
    // Neither the framework nor the standard library opens a folder in the way that Windows needs for this.
    const auto handle =
        CreateFileW (entry.getFullPathName().toWideCharPointer(), FILE_WRITE_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Leaves this function at once on failure, so the handle is valid in all that follows.
    ASSERT_NE (handle, INVALID_HANDLE_VALUE);

    // FILETIME counts ticks of 100 ns from 1601, the framework milliseconds from 1970. Time 0 of
    // the framework thus becomes 11644473600000 * 10000 = 116444736000000000 ticks.
    constexpr juce::int64 ticksPerMillisecond = 10000, millisecondsFrom1601To1970 = 11644473600000;
    const auto dayAgo = juce::Time::currentTimeMillis() - 24 * 60 * 60 * 1000;
    const auto ticks = static_cast<juce::uint64> ((dayAgo + millisecondsFrom1601To1970) * ticksPerMillisecond);
    const FILETIME time { static_cast<DWORD> (ticks), static_cast<DWORD> (ticks >> 32) };

    // Expected rather than asserted, so that the handle is closed even if this fails.
    EXPECT_TRUE (SetFileTime (handle, nullptr, nullptr, &time));
    CloseHandle (handle);
#else
    namespace fs = std::filesystem;
    fs::last_write_time (entry.getFullPathName().toStdString(),
                         fs::file_time_type::clock::now() - std::chrono::hours (24));
#endif
}
} // namespace k47::test
