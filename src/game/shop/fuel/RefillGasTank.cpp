/*
 * Shows how long the next unit of fuel takes, sells a full tank for gold and reacts to invited
 * friends. Construct must run before OnWake, which already subscribes through the broker. While
 * the component is enabled, the hangar's timer tick drives UpdateFuel, which refreshes the label
 * and the shared count of seconds to a full tank. A purchase goes from BuyFuel to the server and
 * comes back in OnFuelBought or OnFuelRefused, and both release the busy flag.
 */
#include "game/shop/fuel/RefillGasTank.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/social/SocialSettings.h"
#include "game/social/networks/ISocialService.h"
#include "game/startup/GameData.h"
#include "game/ui/layout/UniAlignerBase.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <cmath>

REGISTER_COMPONENT(RefillGasTank);

using Sound = PlaySoundMessage::ButtonSounds;

std::string RefillGasTank::GetTimeForTimer(int seconds)
{
    // Minutes are not split into hours, so 3600 gives "60:00".
    return Format("{0:0}:{1:00}", seconds / 60, seconds % 60);
}

void RefillGasTank::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profile)
{
    broker = globalBroker;
    profileInfo = profile;
}

void RefillGasTank::Describe(Fields& field)
{
    field.Required("timer", timer);
    field.Required("inviteBonusValue", inviteBonusValue);
    field("inviteButtonAligner", inviteButtonAligner);
    field.Required("inviteBonus", inviteBonus);
    field("lblRefillAllGas", lblRefillAllGas);
    field.Required("inviteButton", inviteButton);
    field.Method(BIND(BuyFuel));
    field.Method(BIND(InviteFriends));
    field.Method(BIND(Cancel));
}

void RefillGasTank::OnWake()
{
    instance = this;
    broker->Receive<AfterSocialPlatformDefinedMessage>().Subscribe(BIND(HideInviteButton));
    broker->Receive<FriendInviteSuccessMessage>().Subscribe(BIND(OnFriendInvited));
}

void RefillGasTank::OnEnable()
{
    // Each handler added here is removed in OnDisable. Keep the two lists in step, or a handler
    // would stay attached while the window is closed, or be added twice when it opens again.
    SocialSettings::OnLastInviteChanged += BIND(LastFriendInviteChanged);
    HangarController::OnTimerTick += BIND(UpdateFuel);
    inviteBonusValue->SetText("+" + std::to_string(GameData::fuelForInvite));
    HideInviteButton();
}

void RefillGasTank::OnDisable()
{
    SocialSettings::OnLastInviteChanged -= BIND(LastFriendInviteChanged);
    HangarController::OnTimerTick -= BIND(UpdateFuel);
}

void RefillGasTank::ShowRefillGasTankWindow()
{
    if (profileInfo->IsFullTank())
        return;

    broker->Publish(PlaySoundMessage{Sound::Common});
    GUIPager::SetActivePage(PAGE_NAME, true, true);
    for (const Ref<Label>& label : lblRefillAllGas)
        label->SetText(Localizer::GetText("lblRefillGasTank", profileInfo->GoldForFullFuelTank()));
    // Both are called directly so that the bonus and the timer are right at once, without waiting
    // for an event or the next tick.
    LastFriendInviteChanged();
    UpdateFuel();
}

void RefillGasTank::UpdateFuel()
{
    if (profileInfo->IsFullTank())
        return timer->SetText(GetTimeForTimer(0));

    const double fuel = profileInfo->Fuel();
    // The bracket is the part of the current unit still missing. With 3.25 units and a
    // refuellingTime of 100 it is 3 - 3.25 + 1 = 0.75, so 75 seconds are shown; with exactly 3
    // units it is 1, a whole refuellingTime.
    timer->SetText(GetTimeForTimer(RoundToInt((std::trunc(fuel) - fuel + 1) * GameData::refuellingTime)));
    RefillSecondsRemainingFull = CountSecondsRemainingFull(*profileInfo);
}

int RefillGasTank::CountSecondsRemainingFull(const ProfileInfo& player)
{
    // Counts all missing units, not just the current one: with a maximum of 5, 3.25 units and a
    // refuellingTime of 100 this gives 175.
    return player.IsFullTank() ? 0 : RoundToInt((player.MaxFuel() - player.Fuel()) * GameData::refuellingTime);
}

void RefillGasTank::BuyFuel()
{
    // The tank can fill up by itself while the window is open, so this is checked again here; the
    // tap then only makes a sound.
    if (profileInfo->IsFullTank())
        return broker->Publish(PlaySoundMessage{Sound::CheckBox});
    if (profileInfo->Gold() < profileInfo->GoldForFullFuelTank()) {
        broker->Publish(PlaySoundMessage{Sound::Common});
        return HangarController::Instance()->GoToBank(Bank::Tab::Gold, true, true);
    }

    broker->Publish(PlaySoundMessage{Sound::BuyingConsumables});
    // The exchange lets one request through until an answer clears the flag. Further taps still
    // play the sound but send nothing.
    if (!std::exchange(isBusy, true))
        Http::Send("/shop/buyFullFuel", {}, BIND(OnFuelBought), BIND(OnFuelRefused));
}

void RefillGasTank::OnFuelBought()
{
    isBusy = false;
    MenuController::ShowUserInfo();
    // The player may have left the window before the answer came, and an unconditional Back would
    // then close some other page.
    if (GUIPager::ActivePageName() == PAGE_NAME)
        GUIPager::Back();
    broker->Publish(BuyFuelMessage{});
}

void RefillGasTank::InviteFriends()
{
    broker->Publish(PlaySoundMessage{Sound::Common});
    SocialSettings::GetSocialService()->InviteFriend();
}

void RefillGasTank::Cancel()
{
    broker->Publish(PlaySoundMessage{Sound::Back});
    GUIPager::Back();
}

void RefillGasTank::HideInviteButton()
{
    inviteButton->SetActive(false);
}

void RefillGasTank::LastFriendInviteChanged()
{
    inviteBonus->SetActive(SocialSettings::IsBonusForInviteAvailable());
    // The bonus has just been shown or hidden, so the aligner, if there is one, lays the parts out
    // again.
    if (inviteButtonAligner)
        inviteButtonAligner->Align();
}

void RefillGasTank::OnFriendInvited()
{
    broker->Publish(BuyFuelForInviteMessage{});
    // As after a purchase, the page is left only if it is still the active one. The message goes
    // out in either case.
    if (GUIPager::ActivePageName() == PAGE_NAME)
        Cancel();
}
