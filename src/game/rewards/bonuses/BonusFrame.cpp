/*
 * Shows one day of the daily bonus and lets the player take it. `Setup` fills in the price,
 * chooses the look of a past, current or future day and connects the button for the current day. A
 * click goes through `OnClickObtainDailyBonus`, which blocks further clicks with `btnDisabled`, to
 * `TakeBonus`. When the server confirms, the profile is marked, the main menu opens and
 * `DailyBonusTaken` is sent.
 */
#include "game/rewards/bonuses/BonusFrame.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/events/EventInfo.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/shop/prices/Price.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <array>

REGISTER_COMPONENT(BonusFrame);

namespace {

/// The highest amount of each heap, from the smallest heap on.
struct Heap {
    int upTo;
    const char* picture;
};
constexpr std::array GOLD_HEAPS{Heap{5, "gold_1"}, Heap{10, "gold_2"}, Heap{15, "gold_3"}, Heap{20, "gold_4"},
                                Heap{100'000, "gold_5"}};
constexpr std::array SILVER_HEAPS{Heap{1'000, "silver_1"}, Heap{2'000, "silver_2"}, Heap{3'000, "silver_3"},
                                  Heap{4'000, "silver_4"}, Heap{5'000'000, "silver_5"}};

} // namespace

void BonusFrame::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void BonusFrame::Describe(Fields& field)
{
    field("takeBonusBtn", takeBonusBtn);
    field("objectsToChangeAlphaWhenDayPassed", objectsToChangeAlphaWhenDayPassed);
    field("objectsToActivateForCurrentDay", objectsToActivateForCurrentDay);
    field("objectsToActivateInFutureDays", objectsToActivateInFutureDays);
    field("sprArrow", sprArrow);
    field.Required("sprCurrencyBig", sprCurrencyBig);
    field("dayNumLabels", dayNumLabels);
    field("awardText", awardText);
    field("awardSprite", awardSprite);
    field("bgFrame", bgFrame);
}

std::string BonusFrame::CurrencyPictureOf(const Price& price)
{
    // Both arrays must have the same length, because the conditional needs one common type; a heap
    // added to one has to be matched in the other. Any currency but gold uses the silver pictures.
    const auto& heaps = price.currency == PriceCurrency::Gold ? GOLD_HEAPS : SILVER_HEAPS;
    if (price.value < 0)
        return {};
    // The first heap whose limit reaches the value wins, so the rows must ascend: 10 gold gives
    // `gold_2` and 11 gives `gold_3`.
    for (const Heap& heap : heaps)
        if (price.value <= heap.upTo)
            return heap.picture;
    return {};
}

void BonusFrame::Setup(int day, const std::optional<Price>& price, bool isLastDay)
{
    if (sprArrow)
        sprArrow->SetActive(!isLastDay);
    if (price) {
        if (awardText) {
            awardText->SetText(Format(GameData::cultureInfo, "{0:N0}", price->value));
            ProfileInfo::SetMoneySpecificColorIfCan(awardText, price, -1);
        }
        if (awardSprite)
            awardSprite->SetPicture(price->currency == PriceCurrency::Gold ? "gold" : "silver");
        // The picture is empty for a negative value or one above the last limit, and the sprite
        // then keeps the picture it has.
        if (const std::string picture = CurrencyPictureOf(*price); !picture.empty())
            sprCurrencyBig->SetPicture(picture);
    } else {
        Logger::Error(Format("The daily bonus of day {0} has no price", day));
    }
    // A label whose text is empty stays empty; the others get the day's number.
    for (const Ref<Label>& label : dayNumLabels)
        if (label && !label->Text().empty())
            label->SetText(Localizer::GetText("lblBonusDay", day));

    // All looks are switched off first, so a repeated `Setup` for another day leaves no earlier
    // look on. Each of them may be absent.
    for (const auto& look :
         {objectsToChangeAlphaWhenDayPassed, objectsToActivateForCurrentDay, objectsToActivateInFutureDays})
        if (look)
            look->SetActivated(false);
    const int taken = profile->dailyBonusIndex;
    // With an index of 2, days 1 and 2 are past, day 3 can be taken and day 4 lies in the future.
    if (day == taken + 1) {
        if (takeBonusBtn) {
            // Unsubscribing first keeps a repeated `Setup` from connecting the handler twice.
            takeBonusBtn->clicked -= BIND(OnClickObtainDailyBonus);
            takeBonusBtn->clicked += BIND(OnClickObtainDailyBonus);
        }
        if (objectsToActivateForCurrentDay)
            objectsToActivateForCurrentDay->SetActivated(true);
    } else if (day <= taken) {
        if (objectsToChangeAlphaWhenDayPassed)
            objectsToChangeAlphaWhenDayPassed->SetActivated(true);
    } else if (objectsToActivateInFutureDays) {
        objectsToActivateInFutureDays->SetActivated(true);
    }
}

void BonusFrame::OnClickObtainDailyBonus()
{
    if (btnDisabled)
        return;
    // Set before the request goes out, so that a second click while the answer is pending doesn't
    // send another.
    btnDisabled = true;
    try {
        TakeBonus();
    } catch (const std::exception& exception) {
        Http::Manager::ReportException("DailyBonus.TakeDailyBonusBtn", exception);
        // After an exception the answer can't be relied on to clear the flag, and the button would
        // stay dead.
        btnDisabled = false;
    }
}

void BonusFrame::TakeBonus()
{
    Http::SendForResult(TAKE_ROUTE, {{"playerId", profile->profileId}},
                        {this, [this](bool success, const Http::Response&) {
                             // Cleared on failure too, so the player can try again.
                             btnDisabled = false;
                             if (!success) {
                                 Logger::Error("Failed to obtain daily bonus");
                                 return;
                             }
                             // Set before the menu opens and the event goes out, so that whatever
                             // reacts to them finds the bonus already obtained.
                             profile->dailyBonusIsObtained = true;
                             if (MenuController::Instance())
                                 MenuController::ShowUserInfo();
                             GUIPager::ToMainMenu();
                             const EventInfo_I days(profile->dailyBonusDaysCount);
                             // `days` is a local, so the address passed here is valid only until
                             // this handler returns.
                             Dispatcher::SendLocalEvent(EventId::DailyBonusTaken, &days);
                         }});
}

// Only plays the click sound; the bonus is taken through the handler that `Setup` connects to
// `takeBonusBtn`.
void BonusFrame::OnClick()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
}
