#include "game/server/settings/QualitySettings.h"

#include "engine/base/Text.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "game/battle/map/Map.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/quality/QualityManager.h"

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
    if (const Ref<SceneObject> root = Map::LevelObjectsRoot())
        return root;
    return Scenes::Find(Text::Replace(Scenes::ActiveName(), "scnb_", "Level_"));
}

} // namespace

void QualitySettings::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    instance = this;
}

void QualitySettings::Dispose()
{
    changingObjectMaterialRoutine.Stop();
    if (instance == this)
        instance = nullptr;
}

void QualitySettings::SwitchTo(int level)
{
    graphicsLevel = level;
    Graphics::SetPreset(level);
    SetQuality();
}

Routine QualitySettings::SetQuality()
{
    if (isSettingQuality) {
        Logger::Info("[Settings] SetQuality already in progress, skipping");
        co_return;
    }
    {
        const InProgress inProgress(isSettingQuality);
        changingObjectMaterialRoutine.Stop();
        levelObject = FindLevelObject();
        if (const Ref<QualityManager> manager = QualityManager::Instance(); levelObject && manager) {
            changingObjectMaterialRoutine = manager->ChangeObjectMaterials(levelObject);
            co_await changingObjectMaterialRoutine;
        }
        QualityManager::SetQualityLevel(graphicsLevel);
    }
    broker->Publish(QualitySettingsChangedMessage{});
}
