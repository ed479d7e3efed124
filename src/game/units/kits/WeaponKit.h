#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/Enum.h"
#include "game/customisation/model/StickerKit.h"
#include "game/units/kits/WeaponHoldSettings.h"

#include <memory>
#include <vector>

class IKHangarController;
class SoldierController;
class SoundSetItem;

namespace engine {
class BoxCollider;
class MeshRenderer;
class PhysicsBody;
class SoundClip;
class SoundSource;
} // namespace engine

/// How a weapon is gripped, which chooses the hangar soldier's stance.
NAMED_ENUM(WeaponTypes, AssaultRifle, Rifle, Bullpup);

/// The root of a weapon's model; its `id` is the decal's. In a battle it is bound to a soldier, who aims, holds or
/// drops it. In the hangar it lies in the soldier's hands or stands on the shop's stand.
class WeaponKit : public StickerKit {
public:
    void Describe(Fields& field) override;

    WeaponTypes WeaponType() const { return weaponType; }
    float WeaponOffset() const { return weaponOffset; }
    const std::shared_ptr<WeaponHoldSettings>& HoldSettings() const { return settings; }

    // In a battle.

    /// Binds the model to the soldier. Its present parent is where he aims it from.
    void GetWeaponParams(const Ref<SoldierController>& soldier);
    bool IsInitialized() const { return isBound; }
    bool IsWeaponParametersSet() const { return isBound; }

    /// Puts the model at the gun location, or into the right hand.
    void Aiming(bool on);

    /// Drops the model as a body, or takes it back to the gun location.
    void SetGravity(bool on);
    void ResetLocalPosition();
    bool IsVisible() const;
    void SetIsVisible(bool visible);
    void PlayShotSound();
    void PlayReloadSound(bool start);

    // In the hangar.

    /// Without a parent the model goes to the shop's stand.
    void SetParent(const Ref<SceneObject>& parent);
    Ref<WeaponKit> TakeWeapon(const Ref<IKHangarController>& hands, const Ref<SceneObject>& wrapper);
    void ReleaseWeapon();
    void DeactivateWeapon();
    void SwitchToShopMode(bool enterShop);
    void ResetWeaponTransform() { SetParent(Object().Parent()); }
    bool IsInShop() const { return inShop; }

    /// Whether the hangar's current weapon, which need not be this one, has a fixed pose in the hands.
    bool GetCurrentWeaponUseFixType() const;
    void LogState() const;

    Ref<SceneObject> leftHandTarget;
    Ref<SceneObject> rightHandTarget;
    Ref<SceneObject> lookTarget;
    Ref<SceneObject> cannonEnd;
    Ref<SceneObject> horn; ///< Where the left hand takes the magazine.
    Ref<SceneObject> shutter;
    Ref<SceneObject> hornObject; ///< The magazine, which the reload hides and shows.

private:
    struct Pose {
        Vector3 position;
        Vector3 angles;
    };

    void LerpToGunLocation(const Ref<SceneObject>& location);
    void PutOnStand(const char* action, bool shown);
    Pose HangarPose(Vector3 offset);
    const WeaponHoldSettings::SettingsItem* CurrentWeaponSettings() const;
    void GetWeapoTypePosFix();

    WeaponTypes weaponType = WeaponTypes::AssaultRifle;
    Ref<SceneObject> positionBias;
    Ref<SceneObject> positionWeaponsShop;
    float weaponOffset = 0;
    Ref<PhysicsBody> body;
    Ref<BoxCollider> collider;
    Ref<SoundSource> reloadProperties;
    Ref<SoundSource> reloadSource;
    std::shared_ptr<SoundClip> reloadOnSound;
    std::shared_ptr<SoundClip> reloadOffSound;
    Ref<SoundSource> shotSource;
    float pitchDelta = 0.1f;
    std::shared_ptr<SoundSetItem> shotSoundsSet;

    Pose defaultPose;

    bool isBound = false;
    Ref<SceneObject> soldierRoot;
    Ref<SceneObject> gunLocation;
    Ref<SceneObject> rightHand;
    std::vector<Ref<MeshRenderer>> weaponRenderers;
    Subscription moveWeaponStream;

    std::shared_ptr<WeaponHoldSettings> settings;
    Ref<IKHangarController> ikController;
    bool inShop = false;
    bool fixType = false;
    Pose fixedPose;
};
