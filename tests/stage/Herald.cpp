/*
 * Keeps two totals in the preferences: the start logs them, a pause or the destruction adds to its
 * own.
 */
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

using namespace engine;

/// Logs what happens to the program, counts pauses and ends in the preferences, and can lead on to another scene.
class Herald : public Component {
public:
    void Describe(Fields& field) override
    {
        field("nextScene", nextScene);
        field("complaint", complaint);
    }

private:
    void OnStart() override
    {
        Logger::Info(fmt::format("{} pauses, {} ends", Preferences::GetInt("pauses"), Preferences::GetInt("ends")));
        // An empty name sets no timer, so the program stays in this scene.
        if (!nextScene.empty())
            CallAfter(2, {this, [this] { Scenes::Load(nextScene); }});
    }

    void OnPause(bool paused) override
    {
        Logger::Info(paused ? "paused" : "resumed");
        // The flag adds 1 or 0: with 3 stored, a pause writes 4 and the resume after it writes 4
        // again.
        Preferences::SetInt("pauses", Preferences::GetInt("pauses") + paused);
    }

    void OnDestroy() override
    {
        Preferences::SetInt("ends", Preferences::GetInt("ends") + 1);
        if (!complaint.empty())
            Logger::Error(complaint);
    }

    std::string nextScene;
    std::string complaint;
};

REGISTER_COMPONENT(Herald);
