/*
 * Lists a folder through the system's own calls and hands its entries to a visitor one at a time.
 * visitFolder puts what the system reports into a Listed and wraps it in a short-lived
 * FolderEntry. The entry answers from that record, and asks std::filesystem only for what was left
 * open, keeping the answer. leadsToAFile sorts a single path into the same kinds without a
 * listing.
 */
#include "platform/FolderListing.h"

#include "platform/NativePath.h"

#if JUCE_WINDOWS
#include <windows.h>
#else
#include <cstring>
#include <dirent.h>
#endif

namespace k47
{
namespace
{
namespace fs = std::filesystem;

// A failed look arrives as none or not_found and becomes other, not unknown, so getKind does not
// ask about a broken link twice.
FolderEntry::Kind kindOf (fs::file_type type)
{
    if (type == fs::file_type::directory)
        return FolderEntry::Kind::folder;

    return type == fs::file_type::regular ? FolderEntry::Kind::file : FolderEntry::Kind::other;
}
} // namespace

// The kind and link are read from the member listed, as the parameter has been moved from by then;
// this needs listed to be declared before them.
FolderEntry::FolderEntry (const juce::File& folderToList, Listed whatTheListingSays)
    : folder (folderToList), listed (std::move (whatTheListingSays)), kind (listed.kind), link (listed.isLink)
{
}

juce::File FolderEntry::getFile() const
{
    return fileNamed (folder, listed.name);
}

bool FolderEntry::isLink() const
{
    // Only where the file system leaves the kind out of its listing.
    if (! link.has_value())
    {
        // Looks at the entry itself, not its target. On an error the type is not symlink, so the
        // answer kept is false.
        std::error_code error;
        link = fs::symlink_status (toPath (getFile()), error).type() == fs::file_type::symlink;
    }

    return *link;
}

FolderEntry::Kind FolderEntry::getKind() const
{
    if (kind == Kind::unknown)
    {
        // This follows links: one that leads to a folder turns from unknown to folder here, while
        // getListed still says unknown.
        std::error_code error;
        kind = kindOf (fs::status (toPath (getFile()), error).type());
    }

    return kind;
}

bool leadsToAFile (const juce::File& file)
{
    std::error_code error;
    return kindOf (fs::status (toPath (file), error).type()) == FolderEntry::Kind::file;
}

void visitFolder (const juce::File& folder, const std::function<bool (const FolderEntry&)>& visitor)
{
    // Else the system would list the current folder.
    if (folder == juce::File())
        return;

#if JUCE_WINDOWS
    WIN32_FIND_DATAW found;
    const auto handle = FindFirstFileExW ((toPath (folder) / L"*").c_str(), FindExInfoBasic, &found,
                                          FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);

    if (handle == INVALID_HANDLE_VALUE)
        return;

    // Takes the handle only after the check above, since INVALID_HANDLE_VALUE is not null and
    // would reach FindClose.
    const std::unique_ptr<void, decltype (&FindClose)> listing (handle, FindClose);

    // FindFirstFileExW has already filled in the first entry, so the body runs before
    // FindNextFileW is first called.
    do
    {
        const juce::String name (found.cFileName);
        const auto attributes = found.dwFileAttributes;

        if (name == "." || name == "..")
            continue;

        // A link's own attributes say nothing of what it leads to.
        const auto isLink = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        const auto kind = isLink ? FolderEntry::Kind::unknown
                                 : ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FolderEntry::Kind::folder
                                                                                 : FolderEntry::Kind::file);

        if (! visitor (FolderEntry (folder, { name, kind, isLink, (attributes & FILE_ATTRIBUTE_HIDDEN) != 0 })))
            return;
    } while (FindNextFileW (listing.get(), &found));
#else
    struct Close
    {
        void operator() (DIR* listing) const { closedir (listing); }
    };

    const std::unique_ptr<DIR, Close> listing (opendir (toPath (folder).c_str()));

    if (listing == nullptr)
        return;

    while (const auto* entry = readdir (listing.get()))
    {
        const auto length = static_cast<int> (std::strlen (entry->d_name));

        if (std::strcmp (entry->d_name, ".") == 0 || std::strcmp (entry->d_name, "..") == 0
            || ! juce::CharPointer_UTF8::isValidString (entry->d_name, length))
            continue;

        // These values stand for what default leaves alone, such as a pipe or socket: neither file
        // nor folder, no link, and no further look needed.
        auto kind = FolderEntry::Kind::other;
        std::optional<bool> isLink = false;

        switch (entry->d_type)
        {
            case DT_DIR:
                kind = FolderEntry::Kind::folder;
                break;
            case DT_REG:
                kind = FolderEntry::Kind::file;
                break;
            case DT_LNK:
                kind = FolderEntry::Kind::unknown;
                isLink = true;
                break;
            // With both left open, isLink and getKind each ask the disk when first called.
            case DT_UNKNOWN:
                kind = FolderEntry::Kind::unknown;
                isLink.reset();
                break;
            default:
                break;
        }

        const auto name = juce::String::fromUTF8 (entry->d_name, length);

        if (! visitor (FolderEntry (folder, { name, kind, isLink, name.startsWithChar ('.') })))
            return;
    }
#endif
}
} // namespace k47
