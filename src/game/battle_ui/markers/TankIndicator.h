#pragma once

#include "engine/async/Routine.h"
#include "engine/base/Color.h"
#include "game/battle_ui/chat/BattleChatPanelItemData.h"

#include <optional>
#include <vector>

class Avatar;
class ConditionHelper;
class IMessageBrokerGlobal;
class IndicatorFlag;
class ProgressBar;
struct EventInfo_I;
struct EventInfo_II;

namespace engine {
class Camera;
class Label;
class Sprite;
} // namespace engine

struct UsedConsumableData {
    bool IsLive() const;

    int photonPlayerId = 0;
    int consumableId = 0;
    double showingTime = 0;
};

/// The marker over one unit: its name and health, what it has just said or used, and the damage dealt to it.
class TankIndicator : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    const Ref<VehicleController>& Vehicle() const { return vehicle; }
    /// The player's own unit, or none, frees the marker.
    void SetVehicle(Ref<VehicleController> unit);
    bool IsFree() const;

    bool Hidden() const { return hidden; }
    void SetHidden(bool value);

    /// The gold that the unit carries as the leader of the gold rush.
    int Award() const { return award; }
    void SetAward(int value);

    void ReStart();
    void RestoreIndicatorProp();
    void ShowPlayerName();
    void Colorize();
    void RedrawHealthBar(int health);
    void AnimateLblPopupDamage(int damage, Vector3 point);
    /// One of the numbers that rise off the marker as the player's shots land.
    bool IsDamageNumber(const Label& label) const;
    void SetupChatMessage(const BattleChatPanelItemData& data);
    void SetupUsedConsumable(const UsedConsumableData& data);
    void GetAvatar();
    void AlignSprKillerAim();

    Ref<Label> playerName;
    Ref<Avatar> avatar;
    Ref<ProgressBar> progressBar;
    Ref<Sprite> sprKillerAim;
    Ref<SceneObject> chatMessageWrapper;
    Ref<SceneObject> usedConsumableWrapper;

private:
    void OnWake() override;
    void OnStart() override { ReStart(); }
    void OnLateUpdate() override;
    void OnDisable() override { ClearDamageNumbers(); }

    void OnTankKilled(const EventInfo_II& kill);
    void OnMainTankAppeared();
    void OnTankAppeared(const EventInfo_I& player);

    SceneObject& ClanNameWrapper() const;
    void Place();
    void HideExpiredSigns();
    Routine AlignKillerSignAfterLayout();

    void CreateDamageNumbers();
    void ClearDamageNumbers();
    Routine RaiseDamageNumber(Ref<Label> label);
    float DamageNumberScale(float progress) const;

    Ref<SceneObject> wrapper;
    Ref<SceneObject> wrapperTankIndicator;
    Ref<SceneObject> awardGroup;
    Ref<Label> lblAward;
    Ref<Label> clanName;
    Ref<SceneObject> clanNameWrapper;
    Ref<IndicatorFlag> flag;
    Ref<Label> chatMessage;
    Ref<Sprite> usedConsumableSprite;
    Ref<Label> lblPopupDamageOriginal;
    Ref<ConditionHelper> conditionHelper; ///< Replaces the four colours.
    Color friendProgressbarBgColor, friendProgressbarFillerColor;
    Color enemyProgressbarBgColor, enemyProgressbarFillerColor;
    bool useConsumableSpritesWithFrame = true;
    float minScaleRatio = 0.5f;
    float pixelsIndicatorUpToPer1000M = 1;

    int popupItemsCount = 20;
    float popupDamageAnimationTime = 1;
    float popupDamageAnimationDistance = 200;
    float popupDamageAnimationMaxScale = 1.5f;
    // These two are shares of the animation's time.
    float dissolutionMoment = 0.5f;
    float popupDamageAnimationScalingExtremum = 0.4f;

    Ref<VehicleController> vehicle;
    Ref<Camera> camera2d;
    std::string shownName;
    Vector3 awardGroupDefPos{};
    int award = 0;
    bool hidden = false;
    std::optional<BattleChatPanelItemData> chatMessageData;
    std::optional<UsedConsumableData> usedConsumableData;

    std::vector<Ref<Label>> lblPopupDamage;
    float lblPopupDamageStartScale = 1;
    bool usePopupDamageAnimation = false;
    Routine popupDamageLabelAnimationRoutine;
};
