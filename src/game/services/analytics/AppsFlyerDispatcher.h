#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
class ProfileInfo;
struct BattleEvent;
struct ChangeNick;
struct StarterKitBoughtMessage;
struct UnitBoughtMessage;

/// Turns what happens in the game into the attribution events of the studio's vocabulary.
class AppsFlyerDispatcher : public Component {
public:
    static constexpr const char* PLAYER_NICKNAME_CHANGED_MANUALY = "af_player_nickname_changed_manualy";
    static constexpr const char* BATTLE_LESSON_ACCOMPLISHED = "af_battle_lesson_accomplished";
    static constexpr const char* ON_STARTER_KIT_BOUGHT = "af_on_starter_kit_bought";
    static constexpr const char* PLAYER_NICKNAME = "player_nickname";

    /// The older action name that an end of battle reports, by the cause's number.
    static const char* CauseName(int endBattleCause);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnTutorialCompleted(const BattleEvent& event);
    void OnBattleEnd(const BattleEvent& event);
    void OnBattleLessonAccomplished(const BattleEvent& event);
    void OnPlayerFled();

    void OnNickChanged(const ChangeNick& message);
    void OnAppInstalled();
    void OnTutorialModuleBought();
    void OnTutorialCamouflageBought();
    void OnWentToBattle();
    void OnUnitBought(const UnitBoughtMessage& message);
    void OnPlayerLevelChanged();
    void OnStarterKitBought(const StarterKitBoughtMessage& message);

    Ref<ProfileInfo> profile;
};
