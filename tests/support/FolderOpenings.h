#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <sys/inotify.h>
#include <unistd.h>

namespace k47::test
{
/** Counts the openings of a folder and of every one below it, by anyone. Each reading of a folder opens it. */
class FolderOpenings
{
public:
    explicit FolderOpenings (const juce::File& top)
    {
        watch (top);

        for (const auto& entry : juce::RangedDirectoryIterator (top, true, "*", juce::File::findDirectories))
            watch (entry.getFile());

        take();
    }

    ~FolderOpenings() { ::close (events); }

    bool isAvailable() const noexcept { return events >= 0; }

    /** Since the last call. */
    int take()
    {
        int count = 0;

        for (const auto& [folder, openings] : takeEach())
            count += openings;

        return count;
    }

    /** Since the last call, for each folder that was opened. */
    std::map<juce::File, int> takeEach()
    {
        std::map<juce::File, int> counts;
        alignas (inotify_event) std::array<char, 4096> buffer {};

        for (ssize_t length; (length = ::read (events, buffer.data(), buffer.size())) > 0;)
        {
            for (ssize_t at = 0; at < length;)
            {
                inotify_event event {};
                std::memcpy (&event, buffer.data() + at, sizeof event);

                // A folder's watch also hears of what is opened inside it, which then has a name, and of its own end.
                if (event.len == 0 && (event.mask & IN_OPEN) != 0)
                    ++counts[folders[event.wd]];

                at += static_cast<ssize_t> (sizeof event + event.len);
            }
        }

        return counts;
    }

private:
    void watch (const juce::File& folder)
    {
        if (const auto watched = inotify_add_watch (events, folder.getFullPathName().toRawUTF8(), IN_OPEN);
            watched >= 0)
            folders[watched] = folder;
        else
            ::close (std::exchange (events, -1));
    }

    int events = inotify_init1 (IN_NONBLOCK | IN_CLOEXEC);
    std::map<int, juce::File> folders;

    JUCE_DECLARE_NON_COPYABLE (FolderOpenings)
};
} // namespace k47::test
#endif
