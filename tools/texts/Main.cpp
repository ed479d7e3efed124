/*
 * Joins YAML files of translated texts into one file of key=text lines for each language. ReadInto
 * checks the entries and gathers them in one sorted map, adding what is wrong to a shared list
 * instead of stopping there. Only when that list is empty does main write anything, and Write
 * relies on this: by then each entry is known to have a text in every language.
 */
#include "../sprites/Node.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace {

// The code is the key of a text in the sources, and the name becomes the name of the written file.
struct Language {
    std::string_view code;
    std::string_view name;
};

// In the order of the blocks of content/texts/.
constexpr Language LANGUAGES[] = {{"en", "English"},  {"ru", "Russian"}, {"de", "German"},     {"fr", "French"},
                                  {"it", "Italian"},  {"es", "Spanish"}, {"pt", "Portuguese"}, {"zh", "Chinese"},
                                  {"ja", "Japanese"}, {"ko", "Korean"},  {"vi", "Vietnamese"}};

using Entries = std::map<std::string, Node>;

/// Every fault of every file, so that one build names them all.
using Faults = std::vector<std::string>;

/// A Korean particle written in both its forms, as "을(를)", which a translator writes only where the word before it
/// is not known; every word before a particle of ours is, so one form is right.
bool HasBothParticles(std::string_view text)
{
    constexpr std::string_view PAIRED[] = {"(를)", "(을)", "(가)", "(이)", "(는)", "(은)", "(와)", "(과)", "(으)"};
    return std::ranges::any_of(PAIRED,
                               [&](std::string_view pair) { return text.find(pair) != std::string_view::npos; });
}

void Check(const Node& entry, Faults& faults)
{
    const auto fail = [&](const Node& node, const std::string& why) { faults.push_back(node.place + ": " + why); };
    // Write puts the key before an equals sign on a single line, so neither that sign nor a line
    // break can be part of it.
    if (entry.key.empty() || entry.key.find_first_of("=#\n") != std::string::npos)
        fail(entry, "a key cannot be empty, or hold '=' or '#'");

    // Missing languages are gathered first, so that an entry gets one fault for them all.
    std::vector<std::string_view> missing;
    for (const Language& language : LANGUAGES) {
        if (!entry.Find(language.code))
            missing.push_back(language.code);
    }
    if (!missing.empty())
        fail(entry, fmt::format("'{}' has no text in {}", entry.key, fmt::join(missing, ", ")));

    for (const Node& text : entry.items) {
        // In "{ en: Hello, world }" the comma ends the text, and "world" turns up as a key of its
        // own; hence the hint about quotes. Backslashes are refused further down because Write
        // uses them for line breaks.
        if (std::ranges::count(LANGUAGES, text.key, &Language::code) == 0)
            fail(text, fmt::format("'{}' is no language; a text with a comma needs quotes", text.key));
        else if (text.text.empty())
            fail(text, "the text is empty");
        else if (text.text.find_first_of("=\\") != std::string::npos)
            fail(text, "a text cannot hold '=', where the game would cut it, or a backslash");
        else if (text.key == "ko" && HasBothParticles(text.text))
            fail(text, "a particle in both its forms: write the one that the word before it takes");
    }
}

void ReadInto(Entries& entries, const std::filesystem::path& file, Faults& faults)
{
    for (const Node& entry : Node::Load(file).items) {
        Check(entry, faults);
        // When the key is taken, emplace leaves the first entry as it was, so the fault can name
        // both places.
        if (const auto [first, isNew] = entries.emplace(entry.key, entry); !isNew)
            faults.push_back(fmt::format("{}: '{}' is also at {}", entry.place, entry.key, first->second.place));
    }
}

void Write(const Entries& entries, const Language& language, const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / fmt::format("{}.txt", language.name);
    // Binary mode keeps line ends the same on every platform.
    std::ofstream file(path, std::ios::binary);
    file << "# Joined by the build from content/texts/.\n";
    for (const auto& [key, entry] : entries) {
        std::string text = entry[language.code].text;
        // An entry has to stay on one line, so a line break is stored as a backslash.
        std::ranges::replace(text, '\n', '\\');
        file << key << '=' << text << '\n';
    }
    // Flushing brings out errors that buffering would hide until later, and also catches a file
    // that never opened.
    if (!file.flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace

int main(int count, char** arguments)
try {
    if (count < 2)
        throw std::runtime_error("usage: make-texts OUTPUT_FOLDER SOURCE...");

    Entries entries;
    Faults faults;
    for (int i = 2; i < count; ++i)
        ReadInto(entries, arguments[i], faults);
    for (const std::string& fault : faults)
        fmt::print(stderr, "error: {}\n", fault);
    if (!faults.empty())
        return 1;

    std::filesystem::create_directories(arguments[1]);
    // English last, since the build knows the whole set by its file.
    for (const Language& language : LANGUAGES | std::views::reverse)
        Write(entries, language, arguments[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
