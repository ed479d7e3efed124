/*
 * Runs the make-texts program on generated translations and checks the files it ships and the
 * faults it reports. Block builds a key with its texts, Make writes them and runs the program, and
 * Shipped reads one language's result back. A fixture's folder lasts for one test, so calls within
 * a test overwrite the same input file.
 */
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using testing::HasSubstr;

/// A key with a text in every language; `skip` leaves those codes out.
std::string Block(const std::string& key, const std::vector<std::string>& skip = {})
{
    std::string block = key + ":\n";
    for (const char* code : {"en", "ru", "de", "fr", "it", "es", "pt", "zh", "ja", "ko", "vi"}) {
        if (std::ranges::find(skip, code) == skip.end())
            block += fmt::format("  {}: \"{} of {}\"\n", code, key, code);
    }
    return block;
}

class MakeTexts : public testing::Test {
protected:
    /// What the tool complained of.
    std::string Make(const std::string& texts)
    {
        std::ofstream(folder / "texts.yaml") << texts;
        ChildProgram tool("make-texts", {folder / "out", folder / "texts.yaml"});
        const bool failed = tool.Finish() != 0;
        // The exit code and the output must agree, so that callers can take an empty string for
        // success.
        EXPECT_EQ(failed, !tool.Output().empty());
        return tool.Output();
    }

    std::string Shipped(const std::string& language) const
    {
        // A file that cannot be opened leaves the text empty, which then fails the caller's match.
        std::stringstream bytes;
        bytes << std::ifstream(folder / "out" / (language + ".txt")).rdbuf();
        return bytes.str();
    }

    TemporaryFolder folder;
};

TEST_F(MakeTexts, EveryLanguageGetsItsOwnText)
{
    // The text of lblTwo in English holds a YAML escape for a line break. In the shipped file a
    // single backslash stands for it, as a text there has to stay on its line.
    ASSERT_EQ(Make(Block("lblOne") + "lblTwo: { en: \"a\\nb\", ru: \"в\", de: \"c\", fr: \"d\", it: \"e\", es: \"f\", "
                                     "pt: \"g\", zh: \"h\", ja: \"i\", ko: \"j\", vi: \"k\" }\n"),
              "");
    // The line break in front of lblOne makes sure that the key begins its line.
    EXPECT_THAT(Shipped("English"), HasSubstr("\nlblOne=lblOne of en\nlblTwo=a\\b\n"));
    EXPECT_THAT(Shipped("Vietnamese"), HasSubstr("\nlblOne=lblOne of vi\nlblTwo=k\n"));
    EXPECT_THAT(Shipped("Portuguese"), HasSubstr("lblOne=lblOne of pt\n"));
}

TEST_F(MakeTexts, RefusesWhatTheGameCouldNotShow)
{
    const struct {
        const char* why;
        std::string texts;
        std::string complaint;
    } cases[] = {
        {"languages left out", Block("lblOne") + Block("lblTwo", {"de", "vi"}),
         "texts.yaml:13: 'lblTwo' has no text in de, vi"},
        {"an unknown code", Block("lblOne") + "  xx: \"?\"\n", "texts.yaml:13: 'xx' is no language"},
        {"an empty text", Block("lblOne", {"ja"}) + "  ja: \"\"\n", "texts.yaml:12: the text is empty"},
        {"a sign the game cuts at", Block("lblOne", {"ko"}) + "  ko: \"a=b\"\n", "a text cannot hold '='"},
        {"a key twice", Block("lblOne") + Block("lblOne"), "texts.yaml:13: 'lblOne' is also at"},
    };
    // `why` is printed on a failure, since the complaint alone would not tell which case it was.
    for (const auto& [why, texts, complaint] : cases)
        EXPECT_THAT(Make(texts), HasSubstr(complaint)) << why;
}

TEST_F(MakeTexts, NamesEveryFaultInOneGo)
{
    // The faults lie in different keys, so a tool that stopped at the first would leave out the
    // second message.
    const std::string output = Make(Block("lblOne", {"fr"}) + Block("lblTwo", {"zh"}));
    EXPECT_THAT(output, HasSubstr("'lblOne' has no text in fr"));
    EXPECT_THAT(output, HasSubstr("'lblTwo' has no text in zh"));
}

} // namespace
