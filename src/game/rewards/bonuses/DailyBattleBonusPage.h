/*
 * Declares the page that joins the item template, the grid aligner and the presenter. Widgets are
 * bound through Describe and services through Construct, while the presenter lives only from Init
 * to DestroyPage. The public methods let other classes refresh the cells and switch the buttons.
 */
#pragma once

#include "game/hangar/HangarPage.h"

#include <memory>
#include <vector>

class ActivatedUpDownButton;
class DailyBattleBonusAligner;
class DailyBattleBonusItem;
class DailyBonusPresenter;
class GameDataContainer;
class SpriteCollectionsContainer;
class ThirdPartyAdsManager;
namespace engine {
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// The hangar page of the daily battle bonus: a calendar of rewards, today's to take, and more of it for an advert.
/// It opens by itself while today's bonus is there, and from the drawer at any time.
class DailyBattleBonusPage : public HangarPage {
public:
    static constexpr const char* DAILY_BATTLE_BONUS_PAGENAME = "DailyBonus";

    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar, Ref<ProfileInfo> profile,
                   IfBound<Ref<ThirdPartyAdsManager>> adsManager, Ref<GameDataContainer> options);
    void Describe(Fields& field) override;

    void OpenOrUpdatePage();
    void UpdateBonusItems();
    // Also changes the grid's bottom padding and scrolls to the current day.
    void UpdateAdsDailyBonusButton(bool shown);
    // The first argument picks the advert or the regular button; the second says whether its taps
    // are accepted.
    void SetPushedButtonState(bool isAdsButton, bool isActive);
    void SetButtonsAvailability(bool isAvailable);
    void GoToMainMenu();

    // Null before Init and after DestroyPage, so callers must check it.
    const std::shared_ptr<DailyBonusPresenter>& Presenter() const { return _bonusPresenter; }

private:
    void Init() override;
    void Show() override;
    void DestroyPage() override;
    void OnUpdate() override;

    void OnRegularClick();
    void OnAdsClick();
    // Counts from 0, one less than the profile's day, and is not checked against the calendar's
    // length.
    int CurrentDayIndex() const;

    // Copied for each day and also measured for the grid's cell size.
    Ref<SceneObject> _bonusItemTemplate;
    Ref<DailyBattleBonusAligner> _bonusAligner;
    Ref<Label> _header;
    Color _headerColor{1, 1, 1, 1};
    Color _playEverydayColor{1, 1, 1, 1};
    Color _gameNameColor{1, 1, 1, 1};
    Color _getBonusColor{1, 1, 1, 1};
    Ref<Touchable> _btnReceiveRegularBonus;
    Ref<Touchable> _btnOk;
    Ref<ActivatedUpDownButton> _btnReceiveBonusUpDown;
    Ref<ActivatedUpDownButton> _btnAdsBonusUpDown;
    Ref<SceneObject> _btnAdsBonusWrapper;
    Ref<Touchable> _btnReceiveAdsBonus;
    Ref<Sprite> _sprAdsBonus;
    Ref<Label> _lblBonusAmount;
    Ref<Label> _lblCurrentDay;
    // Optional: without it the advert picture is left alone and the cells hide theirs.
    Ref<SpriteCollectionsContainer> _spriteContainer;

    Ref<ThirdPartyAdsManager> ads;
    Ref<GameDataContainer> optionsGroup;
    std::shared_ptr<DailyBonusPresenter> _bonusPresenter;
    // The cells made by the last UpdateBonusItems, replaced as a whole on the next one.
    std::vector<Ref<DailyBattleBonusItem>> items;
};
