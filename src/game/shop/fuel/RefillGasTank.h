#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

class IMessageBrokerGlobal;
class ProfileInfo;
class UniAlignerBase;

namespace engine {
class Label;
}

/// The window for a player who lacks fuel: it counts down to the next unit, and fills the tank for gold.
class RefillGasTank : public Component {
public:
    static constexpr const char* PAGE_NAME = "RefillGasTank";

    static Ref<RefillGasTank> Instance() { return instance; }

    /// Seconds until the tank is full, as the window last counted them.
    static inline int RefillSecondsRemainingFull = 0;
    /// Counts them now, also while the window has never been open; 0 for a full tank.
    static int CountSecondsRemainingFull(const ProfileInfo& player);

    /// "2:05" for 125.
    static std::string GetTimeForTimer(int seconds);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profile);
    void Describe(Fields& field) override;

    /// Does nothing while the tank is full.
    void ShowRefillGasTankWindow();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuyFuel();
    void OnFuelBought();
    void OnFuelRefused() { isBusy = false; }
    void InviteFriends();
    void Cancel();
    void UpdateFuel();
    void HideInviteButton();
    void LastFriendInviteChanged();
    void OnFriendInvited();

    static inline Ref<RefillGasTank> instance;

    Ref<Label> timer;
    Ref<Label> inviteBonusValue;
    Ref<UniAlignerBase> inviteButtonAligner;
    Ref<SceneObject> inviteBonus;
    std::vector<Ref<Label>> lblRefillAllGas;
    Ref<SceneObject> inviteButton;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profileInfo;
    bool isBusy = false;
};
