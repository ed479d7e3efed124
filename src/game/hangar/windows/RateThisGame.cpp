/*
 * Offers the rating page after a won battle and handles the player's answer.
 * AfterHangarInitMessage leads to OfferIfDue, which puts the page in the pager's queue, and
 * BeforeActivation fills it before it shows. The stars are counted by RateGameStarsController,
 * which OnRateClick asks for the result. Every answer but a rating without stars ends in the main
 * menu.
 */
#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/windows/RateGameStarsController.h"
#include "game/media/voice/VoiceEventKey.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/startup/notices/QuitQuestion.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/IQueueablePage.h"

/// Asks a player who has just won a battle to rate the game. Only five stars lead to the store, and earn the award.
class RateThisGame : public Component, public IQueueablePage {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
    {
        broker = globalBroker;
        profile = profileInfo;
    }

    void Describe(Fields& field) override
    {
        field.Required("lblRateThisGame", lblRateThisGame);
        field.Required("ratingBonusWrapper", ratingBonusWrapper);
        field.Required("sprGameRateBonusCurrency", sprGameRateBonusCurrency);
        field.Required("lblGameRateBonusAmount", lblGameRateBonusAmount);
        field("lblRateThisGame_GameNameColor", gameNameColor);
        field("lblRateThisGameColor", textColor);
        field.Required("starsController", starsController);
        field.Required("rateButton", rateButton);
        field.Required("cancelButton", cancelButton);
    }

    void BeforeActivation() override { Fill(); }
    void Activated() override {}

private:
    static constexpr int LAUNCHES_COUNT_PER_WINDOW_POPUP = 3;
    static constexpr int TOP_RATING = 5;

    void OnWake() override
    {
        rateButton->clicked += BIND(OnRateClick);
        cancelButton->clicked += BIND(OnCancelClick);
        broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OfferIfDue));
        // Both the prompt and the amount of the award depend on the language, so the whole page is
        // filled again.
        broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(Fill));
    }

    void OfferIfDue()
    {
        // The launch count must be a multiple of three, so launches 3, 6 and 9 qualify while 4 and
        // 5 do not. Rank 1 stands for the win, and a game already rated is not offered again.
        if (GameData::isAwardForRateGameEnabled && profile->launchesCount % LAUNCHES_COUNT_PER_WINDOW_POPUP == 0 &&
            !HangarController::FirstEnter() && StatTable::MyVehicleRank() == 1 && !profile->isGameRated)
            GUIPager::EnqueuePage("RateThisGame", false, true, static_cast<int>(VoiceEventKey::RateGameRequired));
    }

    void Fill()
    {
        // A missing award becomes a default Price, so both cases go through the same test of the
        // value.
        const Price award = GameData::awardForRateGame.value_or(Price());
        const bool hasAward = award.value > 0;
        ratingBonusWrapper->SetActive(hasAward);
        const char* const key = hasAward ? "lblRateThisGamePromptForBonus" : "lblRateThisGamePrompt";
        lblRateThisGame->SetText(GameNameText(key, textColor, gameNameColor));
        // Without an award the amount and the currency picture keep their old contents; only the
        // wrapper's state and the prompt change.
        if (!hasAward)
            return;

        lblGameRateBonusAmount->SetText(award.LocalizedValue());
        // The colour follows the currency of the award, so it is set again with each new amount.
        ProfileInfo::SetMoneySpecificColorIfCan(lblGameRateBonusAmount, award);
        // Any currency other than gold gets the silver picture.
        sprGameRateBonusCurrency->SetPicture(award.currency == PriceCurrency::Gold ? "gold_2" : "silver_2");
    }

    void OnRateClick()
    {
        const int stars = starsController->CountOfStars();
        // Zero means that no star was pressed yet. The animation plays as a hint, and the page
        // stays open with nothing sent.
        if (stars == 0)
            return starsController->PlayAnimation();

        // Four stars take the other branch: the server hears of a cancelled rating and the store
        // stays closed. Five open the store page and report the rating.
        if (stars >= TOP_RATING) {
            broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
            Browser::OpenStorePage(profile->marketURL);
            Http::Manager::RateThisGame();
        } else {
            Http::Manager::RateThisGameCancel();
        }
        GUIPager::ToMainMenu();
    }

    void OnCancelClick()
    {
        // Closing the page this way sends no request, unlike a rating below the top one.
        broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
        GUIPager::ToMainMenu();
    }

    Ref<Label> lblRateThisGame;
    Ref<SceneObject> ratingBonusWrapper;
    Ref<Sprite> sprGameRateBonusCurrency;
    Ref<Label> lblGameRateBonusAmount;
    Color gameNameColor = Color::WHITE;
    Color textColor = Color::WHITE;
    Ref<RateGameStarsController> starsController;
    Ref<Touchable> rateButton;
    Ref<Touchable> cancelButton;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};

REGISTER_COMPONENT(RateThisGame);
