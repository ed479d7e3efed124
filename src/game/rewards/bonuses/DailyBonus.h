#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/ui/pages/IQueueablePage.h"

#include <vector>

class BonusFrame;
class IMessageBrokerGlobal;
class ProfileInfo;
namespace engine {
class Label;
class ScrollArea;
class Sprite;
} // namespace engine

/// The calendar of daily bonuses: a row of days with their gold or silver, scrolled to the day the player has reached.
/// The current day's frame takes the bonus.
class DailyBonus : public Component, public IQueueablePage {
public:
    static constexpr const char* PAGE_NAME = "DailyBonus";
    static constexpr float SCROLL_SECONDS = 1.5f;

    /// Queues the page from the second launch on, unless it is open or queued already.
    static void ShowDailyBonusPage();

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void BeforeActivation() override;
    void Activated() override {}

    const std::vector<Ref<BonusFrame>>& Frames() const { return bonusFrames; }
    /// Where the row scrolls to, in its own length.
    float ScrollTarget() const { return _deltaSize; }

private:
    void OnWake() override;
    void ShowHeader();
    Ref<BonusFrame> FrameAt(int position);

    Ref<SceneObject> dailyBonusWrapper;
    Ref<BonusFrame> frameTemplate;
    Ref<Label> header;
    Ref<ScrollArea> scrollArea;
    float distanceBetweenItems = 0;
    float framesOffset = 0;
    Color header_firstStringColor = Color::WHITE;
    Color header_playEverydayColor = Color::WHITE;
    Color header_gameNameColor = Color::WHITE;
    Color header_toGetBonusColor = Color::WHITE;

    std::vector<Ref<BonusFrame>> bonusFrames;
    Ref<Sprite> _bgFrame;
    float _deltaSize = 0;
    TweenHandle scrolling;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
