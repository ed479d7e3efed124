/*
 * Handles what a dead player can do while the table is open: watch the battle, hasten the respawn
 * or buy bonuses for it. StartRespawnCountdown starts the counter and shows the offers, and
 * OnMyTankRespawned puts the table back for the next death. Purchases spend gold through
 * TopPanelValues first and are then reported to the battle server. ShowOffers is the one place
 * that sets prices and button states, so whatever changes a price, a purchase or the loading flag
 * calls it afterwards.
 */
#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/statistics/Counter.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/MiscTools.h"
#include "game/media/audio/interface/BattleSoundManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"

void StatTable::StartRespawnCountdown()
{
    MiscTools::SetObjectsActivity(false, exitBtn);
    MiscTools::SetObjectsActivity(true, hastenRespBtn);
    ShowOffers();
    // The correction is used once and cleared. With a respawn time of 10 and 3 seconds already
    // waited the counter starts at 7, and the next death gets the full 10 again.
    counter->StartTimer(GameData::respawnTime - std::exchange(respawnTimeCorrection, 0), !exitCounter->IsActive());
}

void StatTable::OnMyTankRespawned()
{
    SetWatching(false);
    if (exitCounter->IsActive())
        Show(*BattleController::GameStat(), BattleController::MyPlayerId(), TableState::ExitWaiting);
    // Both bonuses are on offer again, but currentBonusPrice is left as it is, so earlier
    // purchases still affect the price.
    buyAttack.isBought = false;
    buyReload.isBought = false;
}

void StatTable::OnClickHide()
{
    if (state == TableState::AfterDeath)
        SetWatching(!isHideRight);
}

void StatTable::SetWatching(bool watching)
{
    watchLabel->SetText(watching ? Localizer::GetText("lblBackToStatTable") : Localizer::GetText("lblObserve"));
    for (const Ref<Sprite>& icon : {watchButtonUp, watchButtonDown}) {
        if (icon)
            icon->SetPicture(watching ? "stTbl_stats" : "stTbl_watching");
    }
    MiscTools::SetObjectsActivity(!watching, bgAllScreen);
    MiscTools::SetObjectsActivity(watching, bgUp, bgDown);

    // The rows move by a relative offset, so a repeated call with the same value must stop here,
    // or they would slide another rowHideXOffset away.
    if (std::exchange(isHideRight, watching) == watching)
        return;
    for (const Ref<SceneObject>& rows : rowsForHide)
        rows->SetLocalPosition(rows->LocalPosition() + Vector3(watching ? rowHideXOffset : -rowHideXOffset, 0, 0));
    Dispatcher::Send(EventId::StatTableHideClick);
}

void StatTable::SetLoading(bool loading)
{
    isLoading = loading;
    ShowOffers();
}

void StatTable::ShowOffers()
{
    for (BonusBuyingInfo* bonus : {&buyReload, &buyAttack}) {
        // A bought bonus keeps showing what was paid for it, while the other one follows
        // currentBonusPrice.
        if (!bonus->isBought)
            bonus->price = currentBonusPrice;
        bonus->priceLabel->SetText(std::to_string(bonus->price));
        bonus->button->SetActivated(!isLoading && !bonus->isBought && TopPanelValues::CanSpendGold(bonus->price));
    }
    btnHasten->SetActivated(!isLoading && (IsHastenFree() || TopPanelValues::CanSpendGold(GameData::hastenPrice)));
}

bool StatTable::IsHastenFree() const
{
    return profile->IsPlayerVIP() || MiscTools::CheckNewbieSandBox();
}

void StatTable::OnHasten()
{
    // The table stays until the respawn has gone round the room, and a second press must not be charged.
    if (!counter->IsActive())
        return;
    // The free case is tested first, so no gold is spent for it.
    if (!IsHastenFree() && !TopPanelValues::SpendGold(GameData::hastenPrice))
        return;
    counter->MoveToEnd();
    Http::Manager::BattleServer()->BuyHastenRespawn();
}

void StatTable::OnBuyBonusClick(const Ref<Touchable>& item)
{
    constexpr std::string_view PREFIX = "btnBuyBonus";
    if (isLoading)
        return;
    const std::string& name = item->Object().Name();
    if (!name.starts_with(PREFIX))
        return Logger::Error("Incorrect button name for buying bonus", &item->Object());

    BattleSoundManager::PlayClick();
    // The rest of the object's name picks the bonus: "btnBuyBonusAttack" gives "Attack". An
    // unknown name ends here, before any gold is spent.
    const std::string kind = name.substr(PREFIX.size());
    if (kind != "Attack" && kind != "Reload")
        return Logger::Error(Format("Unknown bonus type from button name ({0} = {1})", name, kind));

    const BonusType type = kind == "Attack" ? BonusType::Attack : BonusType::Reload;
    BonusBuyingInfo& bonus = type == BonusType::Attack ? buyAttack : buyReload;
    if (!TopPanelValues::SpendGold(bonus.price))
        return;

    // This must be set before ShowOffers runs. Otherwise bonus.price would be overwritten with the
    // new price, and the server would be told that instead of the one paid.
    bonus.isBought = true;
    BattleController::RememberBonus(type, bonus.price);
    // The ratio applies to both bonuses and compounds with each purchase.
    currentBonusPrice = ToInt(static_cast<float>(currentBonusPrice) * GameManager::BONUS_PRICE_INCREASE_RATIO);
    ShowOffers();
    Http::Manager::BattleServer()->BuyRespawnBonus(type, bonus.price);
}
