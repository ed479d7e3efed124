/*
 * Trims the scene when the quality level changes: it picks the setting that best fits the engine's
 * preset, destroys that setting's unwanted objects and activates the wanted ones.
 */
#include "game/media/quality/QualityCutter.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"
#include "game/core/logging/DT.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/units/core/VehicleController.h"

void QualityCutterSetting::Describe(Fields& field)
{
    field("name", name);
    field("qualityLevel", qualityLevel);
    field("objectsToEnable", objectsToEnable);
    field("objectsToDisable", objectsToDisable);
}

REGISTER_COMPONENT(QualityCutter);

void QualityCutter::Describe(Fields& field)
{
    field("settings", settings);
}

void QualityCutter::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<QualityLevelChangedMessage>().Subscribe(BIND(Refresh));
}

const QualityCutterSetting* QualityCutter::FindCurrentSetting() const
{
    if (settings.empty())
        DT::LogError(&Object(), "Quality cutter settings not found!");

    const QualityCutterSetting* nearest = nullptr;
    for (const QualityCutterSetting& setting : settings) {
        // The highest level not above the preset wins: with settings at 1 and 3, a preset of 2
        // picks 1, and a preset of 0 finds none, so Refresh changes nothing. Of two equal levels,
        // the first listed is kept.
        if (setting.qualityLevel <= Graphics::Preset() && (!nearest || setting.qualityLevel > nearest->qualityLevel))
            nearest = &setting;
    }
    return nearest;
}

void QualityCutter::Refresh()
{
    const QualityCutterSetting* setting = FindCurrentSetting();
    if (!setting)
        return;
    for (const Ref<SceneObject>& object : setting->objectsToDisable) {
        // Destroying is final, so a later rise in quality does not bring these objects back.
        // Entries already gone are passed over, and objects with a vehicle controller are spared.
        if (object && !object->Get<VehicleController>())
            object->Destroy();
    }
    MiscTools::SetObjectsActivity(setting->objectsToEnable, true);
}
