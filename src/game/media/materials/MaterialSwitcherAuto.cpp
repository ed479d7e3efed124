/*
 * Reapplies the material choice when the graphics level differs from the last one seen. Enabling
 * and the quality message both lead to Switch, which reads the level from Settings and leaves the
 * choice to MaterialSwitcher.
 */
#include "game/media/materials/MaterialSwitcherAuto.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/settings/Settings.h"

REGISTER_COMPONENT(MaterialSwitcherAuto);

void MaterialSwitcherAuto::Describe(Fields& field)
{
    field("settings", settings);
    field("currentGraphicsLevel", currentGraphicsLevel);
}

void MaterialSwitcherAuto::Construct(Ref<IMessageBrokerGlobal> broker)
{
    Log::Error(Format("m_messageBrokerGlobal == null:{0} => Clear after success", !broker));
    broker->Receive<QualityLevelChangedMessage>().Subscribe(BIND(Switch));
}

void MaterialSwitcherAuto::Switch()
{
    const auto level = GraphicsLevel(Settings::GraphicsLevel());
    // The exchange stores the new level and yields the old one, so repeated calls cost nothing.
    if (std::exchange(currentGraphicsLevel, level) != level)
        MaterialSwitcher::Apply(settings, level, Object());
}
