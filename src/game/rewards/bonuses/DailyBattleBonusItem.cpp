/*
 * Fills one calendar cell from its day's data: the number, the amounts, the currency icons, the
 * reward picture and the look of the day's state. Initialize stores the data and runs
 * UpdateElements, which sets the texts and then calls ShowPicture and SwitchLooks. The reward
 * comes from the stored day and the look from the profile, so a later UpdateElements picks up a
 * changed profile.
 */
#include "game/rewards/bonuses/DailyBattleBonusItem.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/bank/offers/SpriteCollection.h"
#include "game/bank/offers/SpriteCollectionsContainer.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/options/rewards/DailyBattleBonusGroup.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/helpers/BackgroundChanger.h"

#include <algorithm>

REGISTER_COMPONENT(DailyBattleBonusItem);

void DailyBattleBonusItem::Describe(Fields& field)
{
    field.Required("_bgCollider", _bgCollider);
    field.Required("_sprite", _sprite);
    field("_useConsumableSpriteWithFrame", _useConsumableSpriteWithFrame);
    field("_useManualDimensionsSprite", _useManualDimensionsSprite);
    field("_manualSpriteSize", _manualSpriteSize);
    field.Required("_lblDayNumber", _lblDayNumber);
    field.Required("_lblCount", _lblCount);
    field("_lblCountVip", _lblCountVip);
    field("_currencySprites", _currencySprites);
    field.Required("_objectsToChangeAlphaWhenDayPassed", _objectsToChangeAlphaWhenDayPassed);
    field.Required("_objectsToActivateForCurrentDay", _objectsToActivateForCurrentDay);
    field.Required("_objectsToActivateInFutureDays", _objectsToActivateInFutureDays);
    field.Required("_objectsToActivateInMissedDays", _objectsToActivateInMissedDays);
    field("_specialActivator", _specialActivator);
    field("_isPassedDaysActivated", _isPassedDaysActivated);
    field("_isCurrentDayActivated", _isCurrentDayActivated);
    field("_isFutureDaysActivated", _isFutureDaysActivated);
    field("_isMissedDaysActivated", _isMissedDaysActivated);
    field("_currentDayShadow", _currentDayShadow);
    field("_backgroundChanger", _backgroundChanger);
}

Vector2 DailyBattleBonusItem::ItemSize() const
{
    return _bgCollider->Size();
}

void DailyBattleBonusItem::Initialize(const DailyBattleBonusInfo& info, Ref<SpriteCollectionsContainer> spriteContainer,
                                      int daysCount)
{
    // Only the address is kept, so the calendar entry must outlive this item and stay at the same
    // place in memory.
    _bonusInfo = &info;
    _spriteContainer = spriteContainer;
    _bonusDaysCount = daysCount;
    // Days count from 1 and grid cells from 0, so day 1 gets index 0.
    dayIndex = info.Day - 1;
    Object().SetName(Format("day_{0:00}", info.Day));
    UpdateElements();
}

void DailyBattleBonusItem::UpdateElements()
{
    // ShowPicture and SwitchLooks read _bonusInfo without a check of their own and rely on this
    // one.
    if (!_bonusInfo)
        return;
    const auto& entity = _bonusInfo->Entity;
    if (_backgroundChanger)
        _backgroundChanger->SetBg(_bonusInfo->BgType);
    _lblDayNumber->SetText(std::to_string(dayIndex + 1));
    _lblCount->SetText(entity.Text());
    if (_lblCountVip)
        _lblCountVip->SetText(entity.VipText());
    const bool isMoney = entity.Type() == EntityTypes::money;
    const char* currency = entity.SimplePrice().currency == PriceCurrency::Gold ? "gold" : "silver";
    // The icons are hidden for a reward that is not money, and the currency worked out above then
    // goes unused.
    for (const Ref<Sprite>& sprite : _currencySprites) {
        sprite->Object().SetActive(isMoney);
        if (isMoney)
            sprite->SetPicture(currency);
    }
    ShowPicture();
    SwitchLooks();
}

// Finds the sprite collection for the reward's type and lets it put the picture on the sprite,
// then settles the size. The sprite is hidden when there is no picture name, no collection, or
// when Show reports failure.
void DailyBattleBonusItem::ShowPicture()
{
    const std::string picture = _bonusInfo->Entity.GetSprite(_useConsumableSpriteWithFrame);
    const auto collection = _spriteContainer ? (*_spriteContainer)[_bonusInfo->Entity.Type()] : nullptr;
    if (picture.empty() || !collection || !collection->Show(*_sprite, picture)) {
        _sprite->Object().SetActive(false);
        return;
    }
    _sprite->Object().SetActive(true);
    // The manual size is applied as it is here, whatever the picture's own proportions.
    if (_useManualDimensionsSprite) {
        _sprite->SetSize(_manualSpriteSize);
        return;
    }
    // The picture keeps its proportions within the size that the template gives it.
    _sprite->UsePictureSize();
    const Vector2 natural = _sprite->Size();
    // A picture without width or height would make the divisions below divide by zero.
    if (natural.x > 0 && natural.y > 0) {
        // The smaller ratio makes both sides fit: a 200 x 100 picture in 96 x 96 scales by 0.48 to
        // 96 x 48. A smaller picture is enlarged in the same way.
        const float scale = std::min(_manualSpriteSize.x / natural.x, _manualSpriteSize.y / natural.y);
        _sprite->SetSize(natural * scale);
    }
}

// Turns every look off, then turns on the one for the day's state. The states are tested in the
// order missed, current, passed, future, and the first match wins.
void DailyBattleBonusItem::SwitchLooks()
{
    // An earlier run may have lit a different look, so all are cleared before one is chosen.
    for (const auto& look : {_objectsToChangeAlphaWhenDayPassed, _objectsToActivateForCurrentDay,
                             _objectsToActivateInFutureDays, _objectsToActivateInMissedDays, _specialActivator})
        if (look)
            look->SetActivated(false);
    if (_currentDayShadow)
        _currentDayShadow->SetActive(false);

    const int day = _bonusInfo->Day;
    const int current = profile->dailyBonusDay;
    const bool available = profile->isDailyBonusAvailable;
    // Only ever switches on; the loop above has already switched the activator off.
    const auto special = [this](bool on) {
        if (on && _specialActivator)
            _specialActivator->SetActivated(true);
    };
    // A missed day looks missed, even when it is today.
    if (dayIndex >= _bonusDaysCount - profile->dailyBonusMissed) {
        // Missed days are taken from the end of the calendar: with 30 days and 2 missed, indexes
        // 28 and 29 come here, which are days 29 and 30. With none missed the limit is 30, beyond
        // the last index.
        _objectsToActivateInMissedDays->SetActivated(true);
        special(_isMissedDaysActivated);
    } else if (day == current) {
        _objectsToActivateForCurrentDay->SetActivated(true);
        // Today's cell is shadowed once its bonus is no longer available, and the special look
        // needs the opposite.
        if (_currentDayShadow)
            _currentDayShadow->SetActive(!available);
        special(_isCurrentDayActivated && available);
    } else if (day < current) {
        _objectsToChangeAlphaWhenDayPassed->SetActivated(true);
        special(_isPassedDaysActivated);
    } else {
        _objectsToActivateInFutureDays->SetActivated(true);
        special(_isFutureDaysActivated);
    }
}
