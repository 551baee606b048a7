#include "platform/FileSystem.h"

#include "platform/NativePath.h"
#include "platform/SafeFiles.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <fcntl.h>
#endif

namespace k47
{
namespace
{
namespace fs = std::filesystem;

bool moveInOneStep (const juce::File& source, const juce::File& target)
{
    const auto from = toPath (source), to = toPath (target);

#if JUCE_WINDOWS
    return MoveFileExW (from.c_str(), to.c_str(), 0) != 0;
#else
    if (renameat2 (AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;

    // Some network file systems cannot make that promise.
    const auto isUnsupported = errno == EINVAL || errno == ENOSYS;
    return isUnsupported && ! isPathTaken (target) && std::rename (from.c_str(), to.c_str()) == 0;
#endif
}

bool isSpeltExactly (const juce::File& file)
{
    const auto siblings =
        listFolder (file.getParentDirectory(), file.isDirectory() ? EntryKind::folder : EntryKind::file);
    return std::ranges::count (siblings, file.getFileName(), &juce::File::getFileName) > 0;
}

bool moveToTrash (const juce::File& file)
{
#if JUCE_LINUX
    // The framework would read a name that starts with "~" as somebody's home folder, and move the file there.
    const auto trash = juce::File ("~/.local/share/Trash/files");
    auto target = fileNamed (trash, file.getFileName());

    for (int number = 2; isPathTaken (target); ++number)
        target = fileNamed (trash, juce::String (number) + "-" + file.getFileName());

    return moveWithoutReplacing (file, target);
#else
    return file.moveToTrash();
#endif
}
} // namespace

// The framework's iterator asks the disk about every entry, which is most of the cost in a large folder.
std::vector<juce::File> listFolder (const juce::File& folder, EntryKind kind)
{
    if (! folder.isDirectory())
        return {};

    std::vector<juce::File> found;
    std::error_code error, ignored;

    for (fs::directory_iterator entry (toPath (folder), error), end; ! error && entry != end; entry.increment (error))
        if (kind == EntryKind::folder ? entry->is_directory (ignored) : entry->is_regular_file (ignored))
            if (const auto name = toText (entry->path().filename()); name.isNotEmpty())
                found.push_back (fileNamed (folder, name));

    return found;
}

bool isPathTaken (const juce::File& file)
{
    return file.exists() || file.isSymbolicLink();
}

juce::File resolveLinks (const juce::File& file)
{
    std::error_code error;
    const auto path = toText (fs::canonical (toPath (file), error));
    return path.isEmpty() ? file : juce::File::createFileWithoutCheckingPath (path);
}

bool moveWithoutReplacing (const juce::File& source, const juce::File& target)
{
    if (! moveInOneStep (source, target))
        return false;

    if (! source.exists() || isSpeltExactly (target))
        return true;

    // The two names differ only in letter case, and the system took that for no change at all, as Wine does.
    // The name in between is a visible one, so that no clean-up takes it for a draft.
    const auto between = fileNamed (target.getParentDirectory(), juce::Uuid().toString() + target.getFileExtension());

    if (moveInOneStep (source, between) && moveInOneStep (between, target))
        return true;

    moveInOneStep (between, source);
    return false;
}

bool copyWithoutReplacing (const juce::File& source, const juce::File& target)
{
    if (isPathTaken (target))
        return false;

    const auto draft = draftFor (target);
    std::error_code error;
    fs::copy (toPath (resolveLinks (source)), toPath (draft),
              fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);

    if (! error && moveWithoutReplacing (draft, target))
        return true;

    draft.deleteRecursively();
    return false;
}

bool moveToTrashOrDelete (const juce::File& file)
{
    return moveToTrash (file) || file.deleteRecursively();
}
} // namespace k47
