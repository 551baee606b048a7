#pragma once

#include <juce_core/juce_core.h>

// Reading a folder at the cost of reading its entries. The framework's iterator, and std::filesystem under MinGW,
// ask the disk again about every entry, which is most of the time spent on a folder of thousands.

namespace k47
{
/** An entry as the listing of its folder finds it, valid during the call that hands it over. What the listing says
    costs nothing to ask; what it leaves open, as where a link leads, is asked of the disk once, when first wanted.
*/
class FolderEntry
{
public:
    enum class Kind
    {
        unknown, ///< the listing leaves it open, as for a link
        file,
        folder,
        other ///< neither, as a link that leads nowhere
    };

    /** What the listing says of an entry, which may be kept and handed over again without reading the folder. */
    struct Listed
    {
        juce::String name;
        Kind kind;
        std::optional<bool> isLink; ///< empty where the listing leaves it open
        bool isHidden;
    };

    FolderEntry (const juce::File& folder, Listed listed);

    /** As the listing gave it, whatever has been asked of the disk since. */
    const Listed& getListed() const noexcept { return listed; }

    const juce::String& getName() const noexcept { return listed.name; }
    juce::File getFile() const;

    /** For a link, what it leads to. */
    bool isFolder() const { return getKind() == Kind::folder; }
    bool isFile() const { return getKind() == Kind::file; }

    /** A symbolic link, or on Windows any reparse point, as File::isSymbolicLink says. */
    bool isLink() const;

    /** As File::isHidden says: a name that starts with a dot, except on Windows, where it is the attribute. */
    bool isHidden() const noexcept { return listed.isHidden; }

private:
    Kind getKind() const;

    const juce::File& folder;
    Listed listed;
    mutable Kind kind;
    mutable std::optional<bool> link;
};

/** Whether it is a file, or a link that leads to one, in one look at the disk where File::existsAsFile takes two. */
bool leadsToAFile (const juce::File& file);

/** Hands each entry directly inside a folder to the visitor, in the order in which the system lists them, until the
    visitor returns false. A name that is not valid Unicode is left out. A folder that cannot be read has no entries.
*/
void visitFolder (const juce::File& folder, const std::function<bool (const FolderEntry&)>& visitor);
} // namespace k47
