/*
 * Declares a calendar cell that gets its widgets through Describe, the profile through Construct
 * and its day through Initialize. The day must be set before the cell has anything to show.
 */
#pragma once

#include "game/Engine.h"

#include <vector>

class ActivatedUpDownButton;
class BackgroundChanger;
class ProfileInfo;
class SpriteCollectionsContainer;
struct DailyBattleBonusInfo;
namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One day of the daily battle bonus: its reward, its VIP amount, and the look of a past, current, future or missed
/// day.
class DailyBattleBonusItem : public Component {
public:
    void Construct(Ref<ProfileInfo> profileInfo) { profile = profileInfo; }
    void Describe(Fields& field) override;

    void Initialize(const DailyBattleBonusInfo& info, Ref<SpriteCollectionsContainer> spriteContainer, int daysCount);
    void UpdateElements();

    int DayIndex() const { return dayIndex; }
    Vector2 ItemSize() const;

private:
    void ShowPicture();
    void SwitchLooks();

    Ref<Sprite> _bgCollider;
    Ref<Sprite> _sprite;
    bool _useConsumableSpriteWithFrame = true;
    bool _useManualDimensionsSprite = false;
    // The exact picture size when _useManualDimensionsSprite is set, otherwise the box the picture
    // is scaled to fit.
    Vector2 _manualSpriteSize{96, 96};
    Ref<Label> _lblDayNumber;
    Ref<Label> _lblCount;
    Ref<Label> _lblCountVip;
    std::vector<Ref<Sprite>> _currencySprites;
    Ref<ActivatedUpDownButton> _objectsToChangeAlphaWhenDayPassed;
    Ref<ActivatedUpDownButton> _objectsToActivateForCurrentDay;
    Ref<ActivatedUpDownButton> _objectsToActivateInFutureDays;
    Ref<ActivatedUpDownButton> _objectsToActivateInMissedDays;
    Ref<ActivatedUpDownButton> _specialActivator;
    // These four flags choose the states in which _specialActivator lights up along with the
    // state's own look.
    bool _isPassedDaysActivated = false;
    bool _isCurrentDayActivated = false;
    bool _isFutureDaysActivated = false;
    bool _isMissedDaysActivated = false;
    Ref<SceneObject> _currentDayShadow;
    Ref<BackgroundChanger> _backgroundChanger;

    // Not owned, and null until Initialize.
    const DailyBattleBonusInfo* _bonusInfo = nullptr;
    Ref<SpriteCollectionsContainer> _spriteContainer;
    // The length of the whole calendar, needed because missed days are counted back from its end.
    int _bonusDaysCount = 0;
    int dayIndex = 0;
    Ref<ProfileInfo> profile;
};
