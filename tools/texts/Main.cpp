#include "../sprites/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

struct Language {
    std::string_view code;
    std::string_view name;
};

// English is last because the build knows the whole set by its file.
constexpr Language LANGUAGES[] = {{"ru", "Russian"},  {"de", "German"},     {"fr", "French"}, {"zh", "Chinese"},
                                  {"it", "Italian"},  {"es", "Spanish"},    {"ko", "Korean"}, {"vi", "Vietnamese"},
                                  {"ja", "Japanese"}, {"pt", "Portuguese"}, {"en", "English"}};

using Entries = std::map<std::string, Node>;

void Check(const Node& entry)
{
    if (entry.key.empty() || entry.key.find_first_of("=#\n") != std::string::npos)
        entry.Fail("a key cannot be empty, or hold '=' or '#'");
    if (!entry.Find("en") || !entry.Find("ru"))
        entry.Fail(fmt::format("'{}' needs a text for 'en' and one for 'ru'", entry.key));

    for (const Node& text : entry.items) {
        if (std::ranges::count(LANGUAGES, text.key, &Language::code) == 0)
            text.Fail(fmt::format("'{}' is no language; a text with a comma needs quotes", text.key));
        if (text.text.empty())
            text.Fail("the text is empty");
        if (text.text.find_first_of("=\\") != std::string::npos)
            text.Fail("a text cannot hold '=', where the game would cut it, or a backslash");
    }
}

void ReadInto(Entries& entries, const std::filesystem::path& file)
{
    for (const Node& entry : Node::Load(file).items) {
        Check(entry);
        if (const auto [first, isNew] = entries.emplace(entry.key, entry); !isNew)
            entry.Fail(fmt::format("'{}' is also at {}", entry.key, first->second.place));
    }
}

void Write(const Entries& entries, const Language& language, const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / fmt::format("{}.txt", language.name);
    std::ofstream file(path, std::ios::binary);
    file << "# Joined by the build from content/texts/.\n";
    for (const auto& [key, entry] : entries) {
        const Node* const translated = entry.Find(language.code);
        std::string text = (translated ? *translated : entry["en"]).text;
        std::ranges::replace(text, '\n', '\\');
        file << key << '=' << text << '\n';
    }
    if (!file.flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace

int main(int count, char** arguments)
try {
    if (count < 2)
        throw std::runtime_error("usage: make-texts OUTPUT_FOLDER SOURCE...");

    Entries entries;
    for (int i = 2; i < count; ++i)
        ReadInto(entries, arguments[i]);

    std::filesystem::create_directories(arguments[1]);
    for (const Language& language : LANGUAGES)
        Write(entries, language, arguments[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
