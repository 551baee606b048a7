#include "platform/Mounts.h"

#if JUCE_LINUX
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/NativePath.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace k47
{
namespace
{
namespace fs = std::filesystem;

// A bind mount of the same disk has the device of the folder that it lies in, so devices cannot tell mounts apart; yet
// no rename crosses one, and a delete goes on into it. Mounts are told by their ids, which the kernel gives for an
// entry itself, and the system's table for a path.

struct Mount
{
    uint64_t id;
    std::string point;
};

/** Where the entry lies, with the folders above it resolved but the entry itself not followed, should it be a link. */
juce::File realLocationOf (const juce::File& entry)
{
    return fileNamed (resolveLinks (entry.getParentDirectory()), entry.getFileName());
}

/** A field of the table, whose spaces, tabs, line breaks and backslashes are written as three octal digits. */
std::string withoutEscapes (const std::string& field)
{
    constexpr size_t escapeLength = 4; // a backslash and three digits
    constexpr int octalBase = 8;
    const auto isOctal = [] (char character) { return character >= '0' && character <= '7'; };
    std::string text;

    for (size_t index = 0; index < field.size(); ++index)
    {
        const auto isEscape = field[index] == '\\' && index + escapeLength <= field.size() && isOctal (field[index + 1])
                              && isOctal (field[index + 2]) && isOctal (field[index + 3]);

        if (! isEscape)
        {
            text += field[index];
            continue;
        }

        const auto digit = [&] (size_t offset) { return field[index + offset] - '0'; };
        text += static_cast<char> ((digit (1) * octalBase + digit (2)) * octalBase + digit (3));
        index += escapeLength - 1;
    }

    return text;
}

/** Every mount that this process can see. Empty where /proc is not mounted. */
std::vector<Mount> readMountTable()
{
    std::ifstream table ("/proc/self/mountinfo");
    std::vector<Mount> mounts;

    // The id, its parent's, the device, the root of the mount in its file system, the mount point, and more.
    for (std::string line; std::getline (table, line);)
    {
        std::istringstream fields (line);
        uint64_t id = 0;
        std::string parent, device, root, point;

        if (fields >> id >> parent >> device >> root >> point)
            mounts.push_back ({ id, withoutEscapes (point) });
    }

    return mounts;
}

bool isAtOrUnder (const std::string& path, const std::string& folder)
{
    return path.starts_with (folder)
           && (path.size() == folder.size() || folder.ends_with ('/') || path[folder.size()] == '/');
}

/** The kernel's answer for the entry itself, which no path can mislead. Linux gives it since 5.8. */
std::optional<uint64_t> askMountOf (const fs::path& entry)
{
    struct statx info = {};

    if (statx (AT_FDCWD, entry.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_MNT_ID, &info) != 0
        || (info.stx_mask & STATX_MNT_ID) == 0)
        return {};

    return info.stx_mnt_id;
}

/** Whether the entry and everything in it lie on that mount. What cannot be asked about, or read through, does not. */
bool isAllOnMount (const fs::path& entry, uint64_t mount)
{
    return holdsThroughout (entry, [mount] (const fs::path& inside) { return askMountOf (inside) == mount; });
}
} // namespace

std::optional<uint64_t> findMountOf (const juce::File& entry)
{
    if (const auto mount = askMountOf (toPath (entry)))
        return mount;

    return findMountInTable (entry);
}

bool holdsMountPoint (const juce::File& entry)
{
    const auto real = realLocationOf (entry);
    const auto path = real.getFullPathName().toStdString();

    // The table knows of every mount point, even in folders that cannot be read, and is read once.
    if (const auto table = readMountTable(); ! table.empty())
        return std::ranges::any_of (table, [&] (const Mount& mount) { return isAtOrUnder (mount.point, path); });

    const auto mountAbove = askMountOf (toPath (real.getParentDirectory()));
    return ! mountAbove.has_value() || ! isAllOnMount (toPath (real), *mountAbove);
}

juce::File findTopFolder (const juce::File& entry)
{
    auto folder = realLocationOf (entry);
    const auto mount = findMountOf (folder);

    if (! mount.has_value())
        return {};

    while (folder.getParentDirectory() != folder && findMountOf (folder.getParentDirectory()) == mount)
        folder = folder.getParentDirectory();

    return folder;
}

std::optional<uint64_t> findMountInTable (const juce::File& entry)
{
    const auto path = realLocationOf (entry).getFullPathName().toStdString();
    std::optional<Mount> holder;

    // A mount point may be given twice, with the later mount over the earlier.
    for (const auto& mount : readMountTable())
        if (isAtOrUnder (path, mount.point) && (! holder.has_value() || mount.point.size() >= holder->point.size()))
            holder = mount;

    return holder.has_value() ? std::optional (holder->id) : std::nullopt;
}
} // namespace k47
#endif
