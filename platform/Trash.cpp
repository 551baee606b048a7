#include "platform/Trash.h"

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Mounts.h"
#include "platform/NativePath.h"

#if JUCE_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace k47
{
#if JUCE_LINUX
namespace
{
namespace fs = std::filesystem;

// The trash of the freedesktop.org desktops. Each trash folder holds "files", where what was deleted lies, and "info",
// where a "<name>.trashinfo" for each of them says where it lay and since when it is deleted. File managers read
// both to put things back. The framework's own move writes no info file, and works only where the home trash
// already exists on the same file system.

constexpr auto infoExtension = ".trashinfo";
constexpr size_t longestNameInBytes = 255;
constexpr int mostNamesToTry = 10000;

struct TrashCan
{
    juce::File folder;
    juce::File topFolder; ///< where the paths in its info files start; none for the home trash, whose are absolute

    juce::File files() const { return fileNamed (folder, "files"); }
    juce::File info() const { return fileNamed (folder, "info"); }
};

enum class Outcome
{
    done,
    nameTaken,
    failed
};

juce::File homeTrashFolder()
{
    // A relative path there is to be ignored.
    if (const auto* dataHome = std::getenv ("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/')
        return fileNamed (juce::File (juce::CharPointer_UTF8 (dataHome)), "Trash");

    const auto home = userHomeFolder();
    return home != juce::File() ? fileNamed (fileNamed (fileNamed (home, ".local"), "share"), "Trash") : juce::File();
}

juce::File nearestExistingFolder (juce::File folder)
{
    while (! folder.isDirectory() && folder.getParentDirectory() != folder)
        folder = folder.getParentDirectory();

    return folder;
}

/** As this process may, with the permissions it has now. */
bool mayUse (const fs::path& folder, int access)
{
    return faccessat (AT_FDCWD, folder.c_str(), access, AT_EACCESS) == 0;
}

/** Whether each thing in it may be taken from its folder, and it from its own. Otherwise a permanent delete would
    remove some of it and then stop at the part that resists.
*/
bool mayRemoveWhole (const juce::File& entry)
{
    const auto mayEmpty = [] (const fs::path& inside)
    {
        std::error_code error;
        const auto isFolder = fs::symlink_status (inside, error).type() == fs::file_type::directory;
        return ! isFolder || mayUse (inside, R_OK | W_OK | X_OK);
    };

    const auto path = toPath (entry);
    return mayUse (path.parent_path(), W_OK | X_OK) && holdsThroughout (path, mayEmpty);
}

/** Finds or makes a folder that only its owner may enter. One on a shared file system must be ours, and no link. */
bool makePrivateFolder (const juce::File& folder, bool mustBeOurOwn)
{
    const auto* path = folder.getFullPathName().toRawUTF8();
    struct stat info = {};

    if (mkdir (path, 0700) != 0 && errno != EEXIST)
        return false;

    if (! mustBeOurOwn)
        return stat (path, &info) == 0 && S_ISDIR (info.st_mode);

    return lstat (path, &info) == 0 && S_ISDIR (info.st_mode) && info.st_uid == getuid();
}

bool prepare (const TrashCan& can, bool mustBeOurOwn)
{
    return makePrivateFolder (can.folder, mustBeOurOwn) && makePrivateFolder (can.files(), mustBeOurOwn)
           && makePrivateFolder (can.info(), mustBeOurOwn);
}

bool prepareHome (const TrashCan& home)
{
    return home.folder.getParentDirectory().createDirectory() && prepare (home, false);
}

/** Those of the file system mounted there, in the order in which they are to be tried. */
std::vector<TrashCan> trashCansOn (const juce::File& topFolder)
{
    if (topFolder == juce::File())
        return {};

    const auto user = juce::String (getuid());
    const auto shared = fileNamed (topFolder, ".Trash");
    std::vector<TrashCan> cans;
    struct stat info = {};

    // One that an administrator made for all, if none can swap it for a link or empty another's part of it.
    if (lstat (shared.getFullPathName().toRawUTF8(), &info) == 0 && S_ISDIR (info.st_mode) && (info.st_mode & S_ISVTX))
        cans.push_back ({ fileNamed (shared, user), topFolder });

    cans.push_back ({ fileNamed (topFolder, ".Trash-" + user), topFolder });
    return cans;
}

std::string escapedForUri (const juce::String& path)
{
    std::string escaped;

    for (const auto* character = path.toRawUTF8(); *character != 0; ++character)
    {
        const auto byte = static_cast<unsigned char> (*character);
        const auto isUnreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
                                  || (byte >= '0' && byte <= '9') || std::strchr ("-._~/", byte) != nullptr;

        if (isUnreserved)
        {
            escaped += static_cast<char> (byte);
        }
        else
        {
            constexpr auto hexDigits = "0123456789ABCDEF";
            escaped += '%';
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 0x0f];
        }
    }

    return escaped;
}

juce::String originalPathIn (const TrashCan& can, const juce::File& file)
{
    if (can.topFolder == juce::File())
        return file.getFullPathName();

    const auto real = fileNamed (resolveLinks (file.getParentDirectory()), file.getFileName());
    const auto top = resolveLinks (can.topFolder);
    return real.isAChildOf (top) ? real.getRelativePathFrom (top) : real.getFullPathName();
}

std::string infoFor (const TrashCan& can, const juce::File& file)
{
    const auto deletionDate = juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S"); // local time
    return "[Trash Info]\nPath=" + escapedForUri (originalPathIn (can, file))
           + "\nDeletionDate=" + deletionDate.toStdString() + "\n";
}

/** Its own name, or one with a number before the extension; short enough for the name of its info file. The stem
    gives way first, down to what keeps it a name of its own, and then the extension. Whole characters are dropped,
    never bytes. The dot that starts a hidden name starts no extension.
*/
juce::String nameInTrash (const juce::File& file, int number)
{
    const auto name = file.getFileName();
    const auto dot = name.lastIndexOfChar ('.');
    const auto numbering = number > 1 ? "." + juce::String (number) : juce::String();
    auto stem = dot > 0 ? name.substring (0, dot) : name;
    auto extension = dot > 0 ? name.substring (dot) : juce::String();
    const auto shortestStem = stem.startsWithChar ('.') ? 2 : 1;
    const auto fits = [&]
    { return (stem + numbering + extension + infoExtension).getNumBytesAsUTF8() <= longestNameInBytes; };

    while (! fits() && stem.length() > shortestStem)
        stem = stem.dropLastCharacters (1);

    while (! fits() && extension.isNotEmpty())
        extension = extension.dropLastCharacters (1);

    return stem + numbering + extension;
}

/** Claims the name, which no other deletion can then take. */
Outcome createInfoFile (const juce::File& infoFile, const std::string& content)
{
    const auto descriptor =
        open (infoFile.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);

    if (descriptor < 0)
        return errno == EEXIST ? Outcome::nameTaken : Outcome::failed;

    const auto isWritten = write (descriptor, content.data(), content.size()) == static_cast<ssize_t> (content.size())
                           && fsync (descriptor) == 0;

    if (close (descriptor) == 0 && isWritten)
        return Outcome::done;

    infoFile.deleteFile();
    return Outcome::failed;
}

/** The info file comes first, so that nothing ever lies in the trash without one. */
bool moveInto (const TrashCan& can, const juce::File& file, bool mayCopy)
{
    const auto info = infoFor (can, file);

    for (int number = 1; number <= mostNamesToTry; ++number)
    {
        const auto name = nameInTrash (file, number);
        const auto infoFile = fileNamed (can.info(), name + infoExtension);
        const auto outcome = createInfoFile (infoFile, info);

        if (outcome == Outcome::nameTaken)
            continue;

        if (outcome == Outcome::failed)
            return false;

        const auto target = fileNamed (can.files(), name);

        if (mayCopy ? moveAnywhereWithoutReplacing (file, target) : moveWithoutReplacing (file, target))
            return true;

        infoFile.deleteFile();

        // Something lies there without an info file, and stays.
        if (! isPathTaken (target))
            return false;
    }

    return false;
}
} // namespace

bool moveToTrash (const juce::File& file, const juce::File& topFolder)
{
    if (! isPathTaken (file) || holdsMountPoint (file))
        return false;

    const TrashCan home { homeTrashFolder(), {} };
    const auto hasHome = home.folder != juce::File();

    if (hasHome && areOnOneFileSystem (file, nearestExistingFolder (home.folder)))
        return prepareHome (home) && moveInto (home, file, false);

    for (const auto& can : trashCansOn (topFolder))
        if (prepare (can, true) && moveInto (can, file, false))
            return true;

    // Where no trash on its own file system will have it, the home trash takes a copy, if the original can then go.
    return hasHome && mayRemoveWhole (file) && prepareHome (home) && moveInto (home, file, true);
}
#endif

bool moveToTrash (const juce::File& file)
{
#if JUCE_LINUX
    return moveToTrash (file, findTopFolder (file));
#else
    return file.moveToTrash();
#endif
}

bool moveToTrashOrDelete (const juce::File& file)
{
#if JUCE_LINUX
    return moveToTrash (file) || (! holdsMountPoint (file) && mayRemoveWhole (file) && file.deleteRecursively());
#else
    return moveToTrash (file) || file.deleteRecursively();
#endif
}
} // namespace k47
