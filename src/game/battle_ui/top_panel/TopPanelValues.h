#pragma once

#include "game/battle_ui/IFlag.h"
#include "game/battle_ui/controls/AbstractClassForButtons.h"

#include <string>

struct EventInfo_F;
struct EventInfo_I;
struct ProfileMoneyChangeMessage;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The battle's top panel: the player's name and earnings, the time left, and the offer to prolong it.
///
/// Its routines run for the whole battle, so its own object must stay active. Between battles the setters do nothing.
class TopPanelValues : public AbstractClassForButtons, public IFlag {
public:
    void Describe(Fields& field) override;

    static Ref<TopPanelValues> Instance() { return instance; }

    static std::string NickName();
    static void SetNickName(const std::string& text);
    static void SetEarnedGold(int gold);
    static void SetEarnedSilver(int silver);
    static void SetGoldRushAward(int award);
    static void SwitchGoldRush(bool enable);

    static std::string Timer();
    static void SetTimer(const std::string& text);

    /// Shows or hides the offer.
    static void ShowCriticalTime(bool showCritTime, int displayedPrice);
    static bool CriticalTime() { return instance && instance->criticalTime; }
    static bool IsUserCanBuyProlongation();

    /// The experience that the player has earned in this battle.
    static float Exp() { return instance ? instance->earnedExperienceFloat : 0; }

    /// The profile's gold as the battle began, plus what was won and minus what was spent in it.
    int CurrentClientGold() const { return currentClientGold; }
    void SetCurrentClientGold(int gold);

    /// Both balances can pay a price, so a purchase must lower both. False if the player has too little.
    static bool SpendGold(int price);
    static bool CanSpendGold(int price);

    void ApplyAvatarOption() override;

    /// That of the prolong button.
    Rect Coord() const override;
    bool NeedDeadzone() const override { return true; }

private:
    void OnWake() override;
    void OnMainTankAppeared();
    void OnExperienceAcquired(const EventInfo_F& experience);
    void OnSilverAcquired(const EventInfo_I& silver);
    void OnGoldAcquired(const EventInfo_I& gold);
    void OnProfileMoneyChange(const ProfileMoneyChangeMessage& money);
    void OnProlongGameClick();

    Routine RunTimer();
    Routine CountLivingUnits();
    Routine BlinkTimer();
    Routine OfferProlongation();
    SceneObject& BtnProlongGame() const;

    static inline Ref<TopPanelValues> instance;

    Ref<Label> earnedExperience;
    Ref<Label> earnedGold;
    Ref<Label> earnedSilver;
    Ref<Label> timer;
    Ref<Label> teamAliveFriendsCount;
    Ref<Label> teamAliveEnemyCount;
    Ref<Label> deathMatchEnemyAliveCount;
    Ref<Label> goldRushAward;
    Ref<Label> goldRushTimer;
    Ref<Label> lblProlongGamePrompt;
    Ref<Label> lblProlongGamePrice;
    Ref<Label> nickName;
    Ref<SceneObject> activateInTeamMode;
    Ref<SceneObject> activateInDeathMatch;
    Ref<SceneObject> goldRushSection;
    Ref<SceneObject> btnProlongGame;
    Ref<Sprite> sprProlongGame;
    Ref<Sprite> alternativeSpriteForDeadZone;
    Ref<Sprite> countryFlag;
    float prolongMinAlpha = 0.3f;
    float prolongMaxAlpha = 0.7f; ///< Added to the least.
    float prolongButtonBlinkTime = 1;
    bool nickPosFrozen = false;

    Color normTimerColor;
    Vector3 defNickLocPosition{};
    bool criticalTime = false;
    int silverEarnedInBattle = 0;
    int previousProfileSilver = 0;
    int currentClientGold = 0;
    float earnedExperienceFloat = 0;
    Routine clockRoutine;
    Routine livingUnitsRoutine;
    Routine blinkRoutine;
};
