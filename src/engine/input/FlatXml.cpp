/*
 * Parses a small subset of XML by eating a string_view from the front. Parse lets Scanner read one
 * root element and then demands the end of the text. The steps build on Take, which moves the view
 * on, and on Accept, which skips space before it compares. A failure at any depth makes the whole
 * result empty, so no half-read tree gets out.
 */
#include "engine/input/FlatXml.h"

namespace engine {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    // The empty token always matches, so this Accept only skips trailing space.
    bool AtEnd() { return Accept("") && rest.empty(); }

    std::optional<FlatXml> Element(bool mayHaveChildren)
    {
        FlatXml element;
        if (!Accept("<"))
            return std::nullopt;
        element.name = Name();
        if (element.name.empty() || !ReadAttributes(element))
            return std::nullopt;
        if (Accept("/>"))
            return element;
        if (!mayHaveChildren || !Accept(">"))
            return std::nullopt;

        // The end tag is tried first because its `<` would also begin a child. At the end of the
        // text the child fails, which ends the loop.
        while (!Accept("</")) {
            std::optional<FlatXml> child = Element(false);
            if (!child)
                return std::nullopt;
            element.children.push_back(std::move(*child));
        }
        return Name() == element.name && Accept(">") ? std::optional(element) : std::nullopt;
    }

private:
    bool ReadAttributes(FlatXml& element)
    {
        for (std::string name; !(name = Name()).empty();) {
            if (!Accept("=") || !Accept("\""))
                return false;
            // Without a closing quote, find gives npos, Take eats all that is left and the next
            // Accept fails. A repeated attribute keeps its last value.
            element.attributes[name] = Take(rest.find('"'));
            if (!Accept("\""))
                return false;
        }
        return true;
    }

    std::string_view Take(size_t count)
    {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipSpace() { Take(rest.find_first_not_of(" \t\r\n")); }

    bool Accept(std::string_view token)
    {
        SkipSpace();
        return rest.starts_with(token) && Take(token.size()) == token;
    }

    std::string_view Name()
    {
        SkipSpace();
        return Take(rest.find_first_of(" \t\r\n<>/=\""));
    }

    std::string_view rest;
};

} // namespace

std::optional<FlatXml> FlatXml::Parse(std::string_view text)
{
    Scanner scanner(text);
    std::optional<FlatXml> root = scanner.Element(true);
    return scanner.AtEnd() ? root : std::nullopt;
}

// The view points into this element's map and must not outlive it.
std::string_view FlatXml::Attribute(const std::string& attribute) const
{
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string_view() : found->second;
}

} // namespace engine
