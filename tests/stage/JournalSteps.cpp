// Conditions on what the vendors' local services kept, on the player's preferences and on the time since the launch,
// and a step that changes a setting.

#include "app/script/ScriptLine.h"
#include "app/script/Vocabulary.h"
#include "engine/base/Files.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

#include <sstream>

using namespace app;
using namespace engine;

namespace {

int CountLines(const std::string& journal, const std::string& part)
{
    const std::filesystem::path file = Folders::Data() / "vendors" / fmt::format("{}.jsonl", journal);
    if (!Files::Exists(file))
        return 0;
    std::istringstream lines(Files::Read(file));
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(part) != std::string::npos;
    return count;
}

/// `journal NAME "part" [times N]`: so many lines of the journal hold the text; without `times`, at least one.
const ConditionDefinition JOURNAL("journal", [](ScriptLine& line) -> ScriptCondition {
    const std::string journal = line.Word("the journal's name");
    const std::string part = line.Text("a part of a line");
    const int times = line.Accept("times") ? static_cast<int>(line.Number("the number of lines")) : -1;
    return [journal, part, times] {
        const int count = CountLines(journal, part);
        return times < 0 ? count > 0 : count == times;
    };
});

/// `preference KEY NUMBER`: the whole number stored under that key, 0 when there is none.
const ConditionDefinition PREFERENCE("preference", [](ScriptLine& line) -> ScriptCondition {
    const std::string key = line.Word("the key");
    const int value = static_cast<int>(line.Number("its value"));
    return [key, value] { return Preferences::GetInt(key) == value; };
});

/// `launched SECONDS`: at least so many seconds of the game's clock have gone by since the launch.
const ConditionDefinition LAUNCHED("launched", [](ScriptLine& line) -> ScriptCondition {
    const double seconds = line.Number("the seconds");
    return [seconds] { return Time::Real() >= seconds; };
});

/// `setting KEY VALUE`: as `--set KEY=VALUE`, from here on, as when the player installs an app meanwhile.
const StepDefinition SETTING("setting", [](ScriptLine& line) {
    const std::string key = line.Word("the key");
    const std::string value = line.WordOrText("its value");
    return Do([key, value] { Config::Set(key, value); });
});

} // namespace
