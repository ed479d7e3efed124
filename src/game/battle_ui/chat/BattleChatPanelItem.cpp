/*
 * Fills one feed line from a record and hides it when the record's time is up. Setup decides
 * whether the record can be shown, stores it, and only then calls the Show methods, which read it
 * back through Shown. OnUpdate drops the record once it has expired. Hiding acts on the wrapper,
 * not on the line's own object.
 */
#include "game/battle_ui/chat/BattleChatPanelItem.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/PlayerLabels.h"
#include "game/ui/layout/UniAlignerBase.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/ShellType.h"

#include <stdexcept>

REGISTER_COMPONENT(BattleChatPanelItem);

namespace {

/// No name that fits a line is longer.
constexpr int MOST_CHARACTERS = 64;

const char* KillIcon(ShellType cause)
{
    switch (cause) {
    case ShellType::Landmine:
        return "consumable_mine";
    case ShellType::Grenade:
        return "bonus_grenade";
    case ShellType::Turret:
        return "consumable_turret";
    case ShellType::TurretDrone:
        return "consumable_turret_drone";
    case ShellType::ExplosiveDrone:
        return "consumable_explosive_drone";
    // Also serves any number without a case of its own, since the cause is cast from a bare int.
    default:
        return "killerIcon";
    }
}

} // namespace

void BattleChatPanelItem::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Required("sprFlag", sprFlag);
    field.Required("lblPlayerNick", lblPlayerNick);
    field.Required("lblMessage", lblMessage);
    field("lblPlayerNickMaxWidth", lblPlayerNickMaxWidth);
    field("ownColor", ownColor);
    field("allyColor", allyColor);
    field("enemyColor", enemyColor);
    field("messageColor", messageColor);
    field.Required("skull", skull);
    field.Required("chatIcon", chatIcon);
    field.Required("aligner", aligner);
}

void BattleChatPanelItem::Setup(const BattleChatPanelItemData& record)
{
    const PlayerStats* statistics = BattleController::GameStat();
    const std::shared_ptr<PlayerStat> victim = statistics ? statistics->GetOr(record.messageId) : nullptr;
    const bool killerHasLeft = victim && !BattleController::FindVehicle(record.photonPlayerId);
    // A line needs the player's own vehicle, because ColorOf compares teams through it. A kill
    // also needs its victim in the statistics, for the name, and its killer's vehicle.
    if (!BattleController::MyVehicle() || killerHasLeft || (record.isNecrolog && !victim)) {
        SetActive(false);
        return;
    }

    // Stored before the Show calls, since Shown throws without a record.
    data = record;
    ShowSender();
    skull->Object().SetActive(record.isNecrolog);
    chatIcon->SetActive(!record.isNecrolog);
    if (record.isNecrolog)
        ShowVictim(victim->playerName);
    else
        ShowCommand();
    SetActive(true);
    // Comes last, so that it works on the finished texts and icons.
    aligner->Align();
}

const BattleChatPanelItemData& BattleChatPanelItem::Shown() const
{
    if (!data)
        throw std::logic_error("the chat line shows nothing yet");
    return *data;
}

void BattleChatPanelItem::ShowSender() const
{
    const BattleChatPanelItemData& shown = Shown();
    const Ref<VehicleController> sender = BattleController::FindVehicle(shown.photonPlayerId);
    PlayerLabels::ShowFlag(*sprFlag, shown.Country());
    // With no sender found the flag stays on, and Country gives "unknown" for it.
    sprFlag->Object().SetActive(!sender || !sender->data->hideMyFlag);
    lblPlayerNick->SetText(Clipped(*lblPlayerNick, shown.PlayerNickname()));
    lblPlayerNick->SetColor(ColorOf(shown.photonPlayerId));
}

void BattleChatPanelItem::ShowVictim(const std::string& name) const
{
    skull->SetPicture(KillIcon(static_cast<ShellType>(Shown().whatKilledme)));
    lblMessage->SetText(Clipped(*lblMessage, name));
    lblMessage->SetColor(ColorOf(Shown().messageId));
}

void BattleChatPanelItem::ShowCommand() const
{
    lblMessage->SetText(Shown().Message());
    lblMessage->SetColor(messageColor);
}

std::string BattleChatPanelItem::Clipped(const Label& label, std::string_view name) const
{
    std::string text = Text::Left(PlayerLabels::OneLine(name), MOST_CHARACTERS);
    // Takes one character off the end until the text fits: if 20 characters measure 310 and 19
    // measure 296, a limit of 300 leaves 19. The cut above bounds the number of measurements, and
    // an empty text ends the loop whatever the limit. Victims' names are held to this width too.
    while (!text.empty() && label.Measure(text).width > lblPlayerNickMaxWidth)
        text = Text::Left(text, Text::Length(text) - 1);
    return text;
}

Color BattleChatPanelItem::ColorOf(int playerId) const
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const Ref<VehicleController> unit = BattleController::FindVehicle(playerId);
    if (unit == me)
        return ownColor;
    // Outside team mode everyone but the player gets the enemy colour, and so does a player whose
    // vehicle is not found.
    return unit && BattleController::Instance()->IsTeamMode() && unit->TeamId() == me->TeamId() ? allyColor
                                                                                                : enemyColor;
}

void BattleChatPanelItem::OnUpdate()
{
    // Clearing the record makes the hiding happen once per record.
    if (data && !data->IsLive()) {
        data.reset();
        SetActive(false);
    }
}
