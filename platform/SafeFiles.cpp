#include "platform/SafeFiles.h"

#include "platform/FileSystem.h"
#include "platform/NativePath.h"

#include <juce_events/juce_events.h>

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace k47
{
namespace
{
constexpr auto draftExtension = ".draft";
constexpr int uuidLength = 32;

/** Far longer than any write or copy takes, and yet soon enough for what a crash leaves to go unnoticed. */
constexpr double draftLifetimeSeconds = 60.0 * 60.0;

ScopedMeanwhile::Action meanwhile;

bool writeNewFile (const juce::File& file, const juce::MemoryBlock& content)
{
    juce::FileOutputStream stream (file);

    if (stream.failedToOpen() || ! (content.isEmpty() || stream.write (content.getData(), content.getSize())))
        return false;

    stream.flush();

    // A write that was cut short leaves the status clean.
    return stream.getStatus().wasOk() && file.getSize() == static_cast<juce::int64> (content.getSize());
}

/** One step of the file system. The framework's moves delete the target first, or fall back to copying over it. */
bool renameOver (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    std::filesystem::rename (toPath (source), toPath (target), error);
    return ! error;
}
} // namespace

juce::File draftFor (const juce::File& target)
{
    return fileNamed (target.getParentDirectory(), "." + juce::Uuid().toString() + draftExtension);
}

bool isDraft (const juce::File& entry)
{
    const auto name = entry.getFileName();

    // Most names are told apart by their first character, which is checked first in a folder of thousands.
    if (! name.startsWithChar ('.'))
        return false;

    const auto uuid = name.substring (1, 1 + uuidLength);
    return name.substring (1 + uuidLength) == draftExtension && uuid.length() == uuidLength
           && uuid.containsOnly ("0123456789abcdef");
}

bool isAbandonedDraft (const juce::File& entry)
{
    if (! isDraft (entry))
        return false;

    // One from the future, as after the clock was put back, counts as young.
    const auto age = juce::Time::getCurrentTime() - entry.getLastModificationTime();
    return age.inSeconds() > draftLifetimeSeconds;
}

bool writeFileSafely (const juce::File& target, const juce::MemoryBlock& content)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    const auto draft = draftFor (target);

    if (writeNewFile (draft, content) && renameOver (draft, target))
        return true;

    draft.deleteFile();
    return false;
}

bool writeNewFileSafely (const juce::File& target, const juce::MemoryBlock& content)
{
    if (target == juce::File())
        return false;

    const auto draft = draftFor (target);

    if (writeNewFile (draft, content))
    {
        nameIsAboutToBeTaken (draft, target);

        if (moveWithoutReplacing (draft, target))
            return true;
    }

    draft.deleteFile();
    return false;
}

bool removeEvenIfReadOnly (const juce::File& entry)
{
#if JUCE_WINDOWS
    // Links inside are removed, not followed.
    std::ignore = holdsThroughout (
        toPath (entry),
        [] (const std::filesystem::path& path)
        {
            if (const auto attributes = GetFileAttributesW (path.c_str());
                attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
                SetFileAttributesW (path.c_str(), attributes & ~static_cast<DWORD> (FILE_ATTRIBUTE_READONLY));

            return true;
        });
#endif

    return entry.deleteRecursively();
}

void nameIsAboutToBeTaken (const juce::File& draft, const juce::File& target)
{
    if (meanwhile == nullptr)
        return;

    jassert (juce::MessageManager::existsAndIsCurrentThread());
    meanwhile (draft, target);
}

ScopedMeanwhile::ScopedMeanwhile (Action action) : replaced (std::exchange (meanwhile, std::move (action)))
{
    jassert (juce::MessageManager::existsAndIsCurrentThread());
}

ScopedMeanwhile::~ScopedMeanwhile()
{
    jassert (juce::MessageManager::existsAndIsCurrentThread());
    meanwhile = std::move (replaced);
}
} // namespace k47
