#include "platform/SafeFiles.h"

#include "platform/NativePath.h"

namespace k47
{
namespace
{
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
} // namespace k47
