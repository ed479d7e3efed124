/*
 * Writes a shadow distance into the current graphics settings at the start and on each submission
 * of the settings. The broker must be set before OnWake, which subscribes to it.
 */
#include "game/media/quality/ShadowDistance.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/quality/GraphicsLevel.h"
#include "game/server/settings/Settings.h"

REGISTER_COMPONENT(ShadowDistance);

void ShadowDistance::Describe(Fields& field)
{
    field("qualityName", qualityName);
    field("shadowDistance", shadowDistance);
    field("ultraQualityShadowDistance", ultraQualityShadowDistance);
    field("restoreOnDestroy", restoreOnDestroy);
}

void ShadowDistance::OnWake()
{
    broker->Receive<SettingsSubmitedMessage>().Subscribe(BIND(UpdateShadowDistance));
}

void ShadowDistance::OnDestroy()
{
    // The distance is still empty if the component goes before its first update; then there is
    // nothing to write back.
    if (restoreOnDestroy && oldDistance)
        Graphics::Current().shadowDistance = *oldDistance;
}

void ShadowDistance::UpdateShadowDistance()
{
    // Noted before the name is tested, so it is filled even when the preset is another one.
    oldDistance = Graphics::Current().shadowDistance;
    if (Graphics::PresetNames().at(Graphics::Preset()) != qualityName)
        return;
    // Goes by the player's setting, whereas the test above goes by the engine's preset.
    const bool isUltra = GraphicsLevel(Settings::GraphicsLevel()) == GraphicsLevel::ultraQuality;
    Graphics::Current().shadowDistance = isUltra ? ultraQualityShadowDistance : shadowDistance;
}
