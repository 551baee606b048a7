#include "engine/StateBytes.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <charconv>
#include <unordered_set>

namespace k47
{
namespace
{
constexpr size_t lengthOffset = 4;
constexpr size_t textOffset = 8;

/** Accepts only the XML that a tree of properties can be written as: elements with a few attributes of different
    names, moderately nested, no more of them than a state of ours could hold, and values that the parser reads in
    good time.

    The framework's parser trusts its input. It recurses once for each level of nesting and of entity, reads past the
    end of a broken character reference, and allocates whatever size a "base64:" attribute claims. It also takes an
    attribute twice, and the tree then restores the first and saves the last. Writing an element's attributes takes
    time that grows with the square of their number: tens of seconds for 100,000. The framework keeps each different
    name of an element or an attribute in a sorted array, at a cost that grows with the square of their number.
    Saving 250,000 elements took 100 ms.

    The parser appends each character reference in a value to it on its own, and each run of characters between two
    of them, and each append copies the whole value so far. A value of 240,000 references took half a second, and
    4,096 of them at the end of a value of 900,000 characters 180 ms. The framework writes every character beyond ASCII,
    and each line break in a value, as a reference.
*/
class XmlScreen
{
public:
    static bool accepts (std::string_view text) { return XmlScreen (text).document(); }

private:
    static constexpr int maxDepth = 32;
    static constexpr size_t maxAttributes = 64; // ours have two

    // Ours has a root and 16 entries of 2 attributes, with 5 names in all. The rest is for what other versions may
    // add, and for the repeated entries of states that were written by hand (a restore keeps the first).
    static constexpr size_t maxElements = 8192;
    static constexpr size_t maxAttributesInAll = 2 * maxElements;
    static constexpr size_t maxNames = 1024;

    // What the parser copies as it appends to the values, over the whole state. The slowest states that this lets
    // through took 45 to 70 ms to restore and save; at twice this, one took 105 ms. A note of 4,100 lines of 60
    // characters copies 1 GB, and a text of 5,000 characters written as references 37 MB.
    static constexpr size_t maxBytesCopied = size_t { 1 } << 30;

    /** One element's attribute names, which must all differ. */
    class AttributeNames
    {
    public:
        bool add (std::string_view name)
        {
            const auto end = names.begin() + count;

            if (count == names.size() || std::find (names.begin(), end, name) != end)
                return false;

            names[count++] = name;
            return true;
        }

    private:
        std::array<std::string_view, maxAttributes> names;
        size_t count = 0;
    };

    explicit XmlScreen (std::string_view text) : rest (text) {}

    bool document()
    {
        skipFiller();
        return element (1);
    }

    bool element (int depth)
    {
        if (depth > maxDepth || ++numElements > maxElements || ! skip ("<") || ! addName (name()))
            return false;

        AttributeNames names;

        for (skipSpace(); ! skip (">"); skipSpace())
        {
            if (skip ("/>"))
                return true;

            if (! attribute (names))
                return false;
        }

        for (skipFiller(); ! skip ("</"); skipFiller())
            if (! element (depth + 1))
                return false;

        return skipPast (">");
    }

    bool attribute (AttributeNames& names)
    {
        if (++numAttributes > maxAttributesInAll || rest.starts_with ("base64:"))
            return false;

        if (const auto attributeName = name(); ! names.add (attributeName) || ! addName (attributeName))
            return false;

        skipSpace();

        if (! skip ("="))
            return false;

        skipSpace();
        return quoted ('"') || quoted ('\'');
    }

    bool quoted (char quote)
    {
        if (! skip ({ &quote, 1 }))
            return false;

        const char stops[] { quote, '&', 0 };

        for (size_t valueLength = 0;;)
        {
            const auto run = std::min (rest.find_first_of (stops), rest.size());
            rest.remove_prefix (run);

            if (run > 0 && ! append (valueLength, run))
                return false;

            if (! skip ("&"))
                return skip ({ &quote, 1 });

            const auto length = entity();

            if (length == 0 || ! append (valueLength, length))
                return false;
        }
    }

    /** The parser appends each reference, and each run of characters between two of them, to the value on its own,
        and each append copies what the value holds so far.
    */
    bool append (size_t& valueLength, size_t numBytes)
    {
        numBytesCopied += valueLength;
        valueLength += numBytes;
        return numBytesCopied <= maxBytesCopied;
    }

    /** The length in UTF-8 of the character that the reference stands for; 0 if it is none. */
    size_t entity()
    {
        if (! skip ("#"))
            return skip ("amp;") || skip ("quot;") || skip ("apos;") || skip ("lt;") || skip ("gt;") ? 1 : 0;

        constexpr size_t maxDigits = 8;
        constexpr unsigned lastCharacter = 0x10ffff;

        const auto base = skip ("x") ? 16 : 10;
        const auto digits = rest.substr (0, maxDigits);
        unsigned character = 0;
        const auto* end = std::from_chars (digits.data(), digits.data() + digits.size(), character, base).ptr;
        rest.remove_prefix (static_cast<size_t> (end - digits.data()));

        if (character == 0 || character > lastCharacter || ! skip (";"))
            return 0;

        return juce::CharPointer_UTF8::getBytesRequiredFor (static_cast<juce::juce_wchar> (character));
    }

    bool addName (std::string_view newName)
    {
        if (newName.empty())
            return false;

        allNames.insert (newName);
        return allNames.size() <= maxNames;
    }

    /** Empty if there is none. */
    std::string_view name()
    {
        const auto isLetter = [] (char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        const auto isDigitOrMark = [] (char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':'; };

        if (rest.empty() || ! isLetter (rest.front()))
            return {};

        const auto start = rest;

        while (! rest.empty() && (isLetter (rest.front()) || isDigitOrMark (rest.front())))
            rest.remove_prefix (1);

        return start.substr (0, start.size() - rest.size());
    }

    /** White space, the declaration and comments. */
    void skipFiller()
    {
        do
            skipSpace();
        while ((skip ("<?") && skipPast ("?>")) || (skip ("<!--") && skipPast ("-->")));
    }

    void skipSpace() { rest.remove_prefix (std::min (rest.find_first_not_of (" \t\r\n"), rest.size())); }

    bool skip (std::string_view token)
    {
        if (! rest.starts_with (token))
            return false;

        rest.remove_prefix (token.size());
        return true;
    }

    bool skipPast (std::string_view token)
    {
        rest.remove_prefix (std::min (rest.find (token), rest.size()));
        return skip (token);
    }

    std::string_view rest;
    size_t numElements = 0, numAttributes = 0, numBytesCopied = 0;
    std::unordered_set<std::string_view> allNames;
};

bool isSafeToParse (std::string_view text)
{
    return juce::CharPointer_UTF8::isValidString (text.data(), static_cast<int> (text.size()))
           && XmlScreen::accepts (text);
}
} // namespace

juce::MemoryBlock toStateBytes (const juce::XmlElement& xml)
{
    juce::MemoryBlock bytes;
    juce::AudioProcessor::copyXmlToBinary (xml, bytes);
    return bytes;
}

bool isWithinStateLimits (const juce::MemoryBlock& bytes)
{
    if (bytes.getSize() <= textOffset || bytes.getSize() > maxStateBytes)
        return false;

    const auto length = juce::ByteOrder::littleEndianInt (bytes.begin() + lengthOffset);
    const auto text = std::string_view (bytes.begin(), bytes.getSize()).substr (textOffset, length);
    return isSafeToParse (text.substr (0, text.find ('\0')));
}

std::unique_ptr<juce::XmlElement> parseStateBytes (const juce::MemoryBlock& bytes)
{
    if (! isWithinStateLimits (bytes))
        return {};

    return juce::AudioProcessor::getXmlFromBinary (bytes.getData(), static_cast<int> (bytes.getSize()));
}

juce::MemoryBlock readStateBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;

    // The size also keeps us from opening a pipe or a device, which might never answer.
    if (const auto size = file.getSize();
        size <= 0 || size > juce::int64 { maxStateBytes } || ! file.loadFileAsData (bytes))
        return {};

    return bytes;
}
} // namespace k47
