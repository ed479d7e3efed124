/*
 * Carries one graphics level into the engine's preset, the scenery's materials and the quality
 * manager. `SwitchTo` sets the preset and starts `SetQuality`, which waits for the materials,
 * applies the level and then tells the listeners. A return of focus takes the same way if the
 * stored level and the preset have drifted apart. `isSettingQuality` lets one pass run at a time.
 */
#include "game/server/settings/QualitySettings.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "game/battle/map/Map.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/settings/Settings.h"

#include <algorithm>

namespace {

/// Holds the flag for as long as a routine lives, also one that is cut off.
class InProgress {
public:
    explicit InProgress(bool& flag) : flag(flag) { flag = true; }
    ~InProgress() { flag = false; }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    bool& flag;
};

/// The root of the scenery: a hangar's is named as its scene is, and a map's "Level_Lumbrook_1".
Ref<SceneObject> FindLevelObject()
{
    // A map's own root comes first. Without one the scene's name is used: "scnb_Port" looks for
    // "Level_Port".
    if (const Ref<SceneObject> root = Map::LevelObjectsRoot())
        return root;
    return Scenes::Find(Text::Replace(Scenes::ActiveName(), "scnb_", "Level_"));
}

} // namespace

void QualitySettings::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    instance = this;
    // Removed before it is added, so that a second `Construct` does not subscribe the handler
    // twice.
    Application::focusChanged -= BIND(OnFocusChanged);
    Application::focusChanged += BIND(OnFocusChanged);
}

void QualitySettings::Dispose()
{
    Application::focusChanged -= BIND(OnFocusChanged);
    // Both routines work on this object's members, so they are stopped before it goes out of use.
    restoringOnFocus.Stop();
    changingObjectMaterialRoutine.Stop();
    if (instance == this)
        instance = nullptr;
}

void QualitySettings::SwitchTo(int level)
{
    graphicsLevel = level;
    Graphics::SetPreset(level);
    // Not awaited: the caller goes on while the materials may still be changing.
    SetQuality();
}

Routine QualitySettings::SetQuality()
{
    if (isSettingQuality) {
        Logger::Info("[Settings] SetQuality already in progress, skipping");
        co_return;
    }
    {
        // The guard's block ends before the message is published, so a listener that calls
        // `SetQuality` in reply is not skipped.
        const InProgress inProgress(isSettingQuality);
        changingObjectMaterialRoutine.Stop();
        levelObject = FindLevelObject();
        if (const Ref<QualityManager> manager = QualityManager::Instance(); levelObject && manager) {
            changingObjectMaterialRoutine = manager->ChangeObjectMaterials(levelObject);
            co_await changingObjectMaterialRoutine;
        }
        // The level is read after the wait, so one set in the meantime is the one applied here.
        QualityManager::SetQualityLevel(graphicsLevel);
    }
    broker->Publish(QualitySettingsChangedMessage{});
}

void QualitySettings::OnFocusChanged(bool focused)
{
    // Losing focus again within the delay cancels the pending check, and a new gain starts the
    // delay afresh.
    restoringOnFocus.Stop();
    if (focused)
        restoringOnFocus = RestoreQualitySettingsOnFocus();
}

Routine QualitySettings::RestoreQualitySettingsOnFocus()
{
    co_await RealSeconds(FOCUS_RESTORE_DELAY);
    if (!Preferences::Has(GRAPHICS_LEVEL_KEY))
        co_return;
    // The engine has no preset beyond its last, so a stored level past it would never match.
    const int lastPreset = static_cast<int>(Graphics::PresetNames().size()) - 1;
    // With four presets the last is 3, so a stored 4 is compared, and restored, as 3.
    const int stored = std::clamp(Preferences::GetInt(GRAPHICS_LEVEL_KEY), 0, lastPreset);
    if (stored == Graphics::Preset())
        co_return;
    Logger::Info(Format("[Settings] Quality level mismatch on focus. Restoring to {0}", stored));
    graphicsLevel = stored;
    Graphics::SetPreset(stored);
    // The page may not exist at this moment; the level is restored all the same.
    if (const Ref<Settings> page = Settings::Instance())
        page->ShowGraphicsLevel(stored);
    SetQuality();
}
