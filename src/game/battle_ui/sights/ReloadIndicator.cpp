/*
 * Shows a reload as a filling ring with the remaining seconds, and the cross in its place at other
 * times. All of it happens in SetPercentage; the events only set a flag that the next call reads.
 */
#include "game/battle_ui/sights/ReloadIndicator.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(ReloadIndicator);

void ReloadIndicator::Describe(Fields& field)
{
    field.Required("_image", image);
    field.Required("_counter", counter);
    field.Required("_cross", cross);
}

void ReloadIndicator::OnStart()
{
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(StatTableChangeVisibility));
    Dispatcher::Subscribe(EventId::BattleEnd, BIND(OnBattleEnd));
    Dispatcher::Subscribe(EventId::SquadBattleEnd, BIND(OnBattleEnd));
}

void ReloadIndicator::StatTableChangeVisibility(const EventInfo_B& shown)
{
    isStatTableShow = shown.bool1;
}

void ReloadIndicator::SetPercentage(float value)
{
    percentage = value;
    const bool show = value > 0 && value < 1 && !isStatTableShow && !BattleController::BattleAccomplished();
    // Objects are switched only when the visibility changes. As isShow starts as false, they keep
    // their initial activity until the first reload.
    if (std::exchange(isShow, show) != show) {
        image->Object().SetActive(show);
        counter->Object().SetActive(show);
        cross->Object().SetActive(!show);
    }
    image->SetFillAmount(value);
    // The time left, rounded to hundredths: a reload of 5 s at 0.25 shows 3.75.
    counter->SetText(ToText(Round(reloadTime * (1 - value) * 100) / 100, "0.##"));
}
