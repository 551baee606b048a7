#include "engine/StateBytes.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <charconv>

namespace k47
{
namespace
{
constexpr size_t lengthOffset = 4;
constexpr size_t textOffset = 8;

/** Accepts only the XML that a tree of properties can be written as: elements with a few attributes of different
    names, moderately nested.

    The framework's parser trusts its input. It recurses once for each level of nesting and of entity, reads past the
    end of a broken character reference, and allocates whatever size a "base64:" attribute claims. It also takes an
    attribute twice, and the tree then restores the first and saves the last. Writing an element's attributes takes
    time that grows with the square of their number: tens of seconds for 100,000.
*/
class XmlScreen
{
public:
    static bool accepts (std::string_view text) { return XmlScreen (text).document(); }

private:
    static constexpr int maxDepth = 32;
    static constexpr size_t maxAttributes = 64; // ours have two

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
        if (depth > maxDepth || ! skip ("<") || name().empty())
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
        if (rest.starts_with ("base64:") || ! names.add (name()))
            return false;

        skipSpace();

        if (! skip ("="))
            return false;

        skipSpace();
        return quoted ("\"") || quoted ("'");
    }

    bool quoted (std::string_view quote)
    {
        if (! skip (quote))
            return false;

        while (! rest.empty() && ! rest.starts_with (quote))
        {
            if (! skip ("&"))
                rest.remove_prefix (1);
            else if (! entity())
                rest = {};
        }

        return skip (quote);
    }

    bool entity()
    {
        if (! skip ("#"))
            return skip ("amp;") || skip ("quot;") || skip ("apos;") || skip ("lt;") || skip ("gt;");

        constexpr size_t maxDigits = 8;
        constexpr unsigned lastCharacter = 0x10ffff;

        const auto base = skip ("x") ? 16 : 10;
        const auto digits = rest.substr (0, maxDigits);
        unsigned character = 0;
        const auto* end = std::from_chars (digits.data(), digits.data() + digits.size(), character, base).ptr;
        rest.remove_prefix (static_cast<size_t> (end - digits.data()));

        return character > 0 && character <= lastCharacter && skip (";");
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

std::unique_ptr<juce::XmlElement> parseStateBytes (const juce::MemoryBlock& bytes)
{
    if (bytes.getSize() <= textOffset || bytes.getSize() > maxStateBytes)
        return {};

    const auto length = juce::ByteOrder::littleEndianInt (bytes.begin() + lengthOffset);
    const auto text = std::string_view (bytes.begin(), bytes.getSize()).substr (textOffset, length);

    if (! isSafeToParse (text.substr (0, text.find ('\0'))))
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
