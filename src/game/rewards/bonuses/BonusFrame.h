#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>
#include <vector>

class ActivatedUpDownButton;
class IMessageBrokerGlobal;
class ProfileInfo;
struct Price;
namespace engine {
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// One day of the daily bonus calendar: its gold or silver, and the look of a taken, the current or a later day. The
/// current day's button takes the bonus from the server.
class BonusFrame : public Component {
public:
    static constexpr const char* TAKE_ROUTE = "/player/getDailyBonus";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void Setup(int day, const std::optional<Price>& price, bool isLastDay);
    void OnClickObtainDailyBonus();
    void OnClick();

    Ref<Sprite> Background() const { return bgFrame; }
    bool IsTaking() const { return btnDisabled; }

    /// The heap of money that a day's amount shows; empty for an amount beyond every heap.
    static std::string CurrencyPictureOf(const Price& price);

private:
    void TakeBonus();

    Ref<Touchable> takeBonusBtn;
    Ref<ActivatedUpDownButton> objectsToChangeAlphaWhenDayPassed;
    Ref<ActivatedUpDownButton> objectsToActivateForCurrentDay;
    Ref<ActivatedUpDownButton> objectsToActivateInFutureDays;
    Ref<SceneObject> sprArrow;
    Ref<Sprite> sprCurrencyBig;
    std::vector<Ref<Label>> dayNumLabels;
    Ref<Label> awardText;
    Ref<Sprite> awardSprite;
    Ref<Sprite> bgFrame;

    bool btnDisabled = false;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
