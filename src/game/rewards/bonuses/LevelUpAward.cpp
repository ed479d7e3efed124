/*
 * Walks the player through the awards owed, one step for each press of the button.
 * CheckForLevelUpPopup decides whether to queue the page, refresh it or leave it, and
 * BeforeActivation picks the first step and works out the amounts. OnButtonClick then moves from
 * gold to silver to fuel, and only the fuel step asks the server for the level's award. The gold
 * kit has its own request and goes before any level. What is owed is read from the profile each
 * time.
 */
#include "game/rewards/bonuses/LevelUpAward.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <cmath>
#include <string>

REGISTER_COMPONENT(LevelUpAward);

namespace {

constexpr const char* LEVEL_UP_HEADER = "lblLevelUp";
constexpr const char* GOLD_KIT_HEADER = "lblGoldKitAwardHeader";
constexpr const char* FULL_TANK_TEXT = "lblFullTank";
const Vector3 CURRENCY_SCALE(1.1f, 1.1f, 1);

} // namespace

void LevelUpAward::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void LevelUpAward::Describe(Fields& field)
{
    field.Required("sprCurrency", sprCurrency);
    field.Required("levelUpAwardValue", levelUpAwardValue);
    field.Required("lblHeader", lblHeader);
    field.Required("sprFuel", sprFuel);
    field.Required("okBtn", okBtn);
}

// Uses the button bound in Describe and the broker given to Construct, so both must be set by now.
void LevelUpAward::OnWake()
{
    okBtn->clicked += {this, [this] { OnButtonClick(); }};
    broker->Receive<AfterHangarInitMessage>().Subscribe({this, [this] { CheckForLevelUpPopup(); }});
}

// Rounds up, so a fraction pays one more whole coin: level 7 at 1.1 gives 7.7 and pays 8.
int LevelUpAward::GoldAwardOf(int level, float coefficient)
{
    // In single precision, as the server works it out: 10 × 1.1 is 11 there, and 12 in double precision.
    return static_cast<int>(std::ceil(static_cast<float>(level) * coefficient));
}

// With the last award at level 4 and the player at level 6, levels 5 and 6 are still owed.
bool LevelUpAward::IsNeeded() const
{
    return profile->lastLevelUpAward < profile->Level() || !profile->goldKitAwardIsObtained;
}

// An owed award queues the page, or, if the page is already open, sets up the next award in place.
// With nothing owed an open page goes back to the main menu, and a closed one is left alone.
void LevelUpAward::CheckForLevelUpPopup()
{
    const bool isActive = GUIPager::ActivePageName() == PAGE_NAME;
    if (IsNeeded() && !isActive)
        GUIPager::EnqueuePage(PAGE_NAME, false, true);
    else if (IsNeeded())
        BeforeActivation();
    else if (isActive)
        GUIPager::ToMainMenu();
}

void LevelUpAward::BeforeActivation()
{
    // The kit needs neither amount below, so they are worked out on a later call, once it is
    // marked as obtained.
    if (!profile->goldKitAwardIsObtained) {
        Setup(Award::GoldKit);
        return;
    }
    const int last = profile->lastLevelUpAward;
    if (last >= profile->Level())
        return;
    // Only the next owed level is paid, not the sum of them: a last award of 4 pays for level 5,
    // and a silver coefficient of 100 would make that 500. Both amounts are set now because the
    // silver step follows the gold one without coming back here.
    silverAward = (last + 1) * GameData::levelUpAwardCoefficientSilver;
    goldAward = GoldAwardOf(last + 1, GameData::levelUpAwardCoefficientGold);
    Setup(Award::Gold);
}

void LevelUpAward::Setup(Award award)
{
    currentAward = award;
    // Both pictures are hidden first and each step shows its own, so nothing of the step before
    // stays visible.
    sprFuel->SetActive(false);
    sprCurrency->Object().SetActive(false);
    lblHeader->SetKey(LEVEL_UP_HEADER);
    // Several levels owed come one after another, and each says which it is.
    lblHeader->SetParameter(std::to_string(profile->lastLevelUpAward + 1));

    const auto showMoney = [this](const char* picture, int amount) {
        sprCurrency->Object().SetActive(true);
        sprCurrency->SetPicture(picture);
        sprCurrency->Object().SetLocalScale(CURRENCY_SCALE);
        levelUpAwardValue->SetText(MiscTools::GetCultureSpecificFormatOfNumber(amount));
    };
    switch (award) {
    case Award::GoldKit:
        showMoney("gold_2", profile->goldKitAwardVal);
        lblHeader->SetKey(GOLD_KIT_HEADER);
        break;
    case Award::Gold:
        showMoney("gold_2", goldAward);
        break;
    case Award::Silver:
        showMoney("silver_2", silverAward);
        break;
    case Award::Fuel:
        sprFuel->SetActive(true);
        levelUpAwardValue->SetText(Localizer::GetText(FULL_TANK_TEXT));
        break;
    }
    // Comes last, once the key and the parameter are final, since the kit replaces the key set
    // above.
    lblHeader->LocalizeLabel();
}

void LevelUpAward::PlaySound(int sound) const
{
    broker->Publish(PlaySoundMessage{static_cast<PlaySoundMessage::ButtonSounds>(sound)});
}

// The gold and silver steps only change what is shown. Nothing is sent to the server until the kit
// or the fuel is confirmed.
void LevelUpAward::OnButtonClick()
{
    PlaySound(static_cast<int>(PlaySoundMessage::ButtonSounds::Common));
    switch (currentAward) {
    case Award::GoldKit:
        RequestAwardForGoldKitFromServer([this](const Http::Response&, bool) {
            // Closed whatever the answer: a later whole profile brings the step back while the kit is owed.
            PlaySound(static_cast<int>(PlaySoundMessage::ButtonSounds::Buying));
            // Without this the check below would find the kit still owed and show it again instead
            // of going on to the levels or closing.
            profile->goldKitAwardIsObtained = true;
            CheckForLevelUpPopup();
        });
        break;
    case Award::Gold:
        Setup(Award::Silver);
        break;
    case Award::Silver:
        Setup(Award::Fuel);
        break;
    case Award::Fuel:
        // Further presses are ignored while the award request is under way.
        if (isSaving)
            return;
        isSaving = true;
        RequestAwardFromServer([this](const Http::Response&, bool success) {
            // Cleared before the result is looked at, so after a failure the popup stays on the
            // fuel step and another press tries again.
            isSaving = false;
            if (!success)
                return;
            PlaySound(static_cast<int>(PlaySoundMessage::ButtonSounds::Buying));
            CheckForLevelUpPopup();
        });
        break;
    }
}

// The completion takes the answer first and the success flag second, the reverse of the HTTP
// callback, so the lambda swaps them.
void LevelUpAward::RequestAwardFromServer(Completion done)
{
    Http::SendForResult(LEVEL_UP_ROUTE, {},
                        {this, [done](bool success, const Http::Response& answer) { done(answer, success); }});
}

void LevelUpAward::RequestAwardForGoldKitFromServer(Completion done)
{
    Http::SendForResult(GOLD_KIT_ROUTE, {},
                        {this, [done](bool success, const Http::Response& answer) { done(answer, success); }});
}
