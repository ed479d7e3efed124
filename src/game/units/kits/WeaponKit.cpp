/*
 * Moves a weapon's model between its places and plays its sounds. In a battle GetWeaponParams
 * comes first: it records the parent, the right hand and the local pose on which Aiming,
 * SetGravity and ResetLocalPosition rely. In the hangar TakeWeapon, PutOnStand and
 * SwitchToShopMode set inShop and then go through SetParent, which finds the controller of the
 * hands and asks HangarPose for the pose.
 */
#include "game/units/kits/WeaponKit.h"

#include "engine/async/Stream.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/extensions/AudioSourceExtensions.h"
#include "game/hangar/camera/HangarItemRotation.h"
#include "game/units/kits/HangarWeaponsHolder.h"
#include "game/units/kits/IKHangarController.h"
#include "game/units/soldier/SoldierController.h"

REGISTER_COMPONENT(WeaponKit);

void WeaponKit::Describe(Fields& field)
{
    StickerKit::Describe(field);
    field("weaponType", weaponType);
    field("positionBias", positionBias);
    field("positionWeaponsShop", positionWeaponsShop);
    field("weaponOffset", weaponOffset);
    field("leftHandTarget", leftHandTarget);
    field("rightHandTarget", rightHandTarget);
    field("lookTarget", lookTarget);
    field("cannonEnd", cannonEnd);
    field("horn", horn);
    field("shutter", shutter);
    field("HornObject", hornObject);
    field("_rb", body);
    field("_collider", collider);
    field("reloadProperties", reloadProperties);
    field("reloadSource", reloadSource);
    field("reloadOnSound", reloadOnSound);
    field("reloadOffSound", reloadOffSound);
    field("shotSource", shotSource);
    field("pitchDelta", pitchDelta);
    field("shotSoundsSet", shotSoundsSet);
}

void WeaponKit::GetWeaponParams(const Ref<SoldierController>& soldier)
{
    soldierRoot = &soldier->Object();
    Logger::Info("[WeaponKit] GetWeaponParams " + Object().Name() + ", soldier=" + soldierRoot->Name());
    Logger::Warning("НАШЁЛ Soldier assigned in GetWeaponParams: " + soldierRoot->Name());
    // Inactive renderers are included, so SetIsVisible also reaches parts that are hidden at
    // binding.
    weaponRenderers = Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    gunLocation = Object().Parent();
    rightHand = soldier->weaponHolderInHand;
    soldier->GetWeaponParams(this, leftHandTarget, rightHandTarget, lookTarget, cannonEnd);

    Object().SetLayer(soldierRoot->Layer());
    for (const Ref<SceneObject>& part : Object().Children())
        part->SetLayer(soldierRoot->Layer());

    if (shotSource && shotSoundsSet)
        AudioSourceExtensions::CopyProperties(shotSource, *shotSoundsSet);
    if (reloadSource && reloadProperties)
        AudioSourceExtensions::CopyProperties(reloadSource, reloadProperties);

    // The pose at binding becomes the one that ResetLocalPosition restores, so the caller must
    // place the model before binding it.
    defaultPose = {Object().LocalPosition(), Object().LocalEulerAngles()};
    isBound = true;
}

void WeaponKit::Aiming(bool on)
{
    if (!on) {
        // The hold must end here, or it would go on pulling the model to the origin of its new
        // parent.
        moveWeaponStream.Dispose();
        Object().SetParent(rightHand);
    } else if (Object().IsActiveSelf()) {
        LerpToGunLocation(gunLocation);
    }
    ResetLocalPosition();
}

// Nothing is blended: the model goes under the location at once and is then held at its origin.
// The hold ends at frame number 19, because 19 + 1 reaches 20. A call during a hold returns before
// the change of parent.
void WeaponKit::LerpToGunLocation(const Ref<SceneObject>& location)
{
    constexpr int HOLD_FRAMES = 20;
    if (moveWeaponStream.IsActive())
        return;

    Object().SetParent(location);
    moveWeaponStream = Streams::EveryFrame().Subscribe({this, [this](std::int64_t frame) {
                                                            Object().SetLocalPosition({});
                                                            if (frame + 1 >= HOLD_FRAMES)
                                                                moveWeaponStream.Dispose();
                                                        }});
}

// A dropped model hangs on the soldier's root with its collider on, and physics moves it. Taking
// it back makes the body kinematic and turns the collider off before Aiming starts the hold.
void WeaponKit::SetGravity(bool on)
{
    body->SetKinematic(!on);
    body->SetGravity(on);
    collider->SetEnabled(on);
    Object().SetParent(on ? soldierRoot : gunLocation);
    if (!on)
        Aiming(true);
}

void WeaponKit::ResetLocalPosition()
{
    Object().SetLocalPose(defaultPose.position, Euler(defaultPose.angles));
}

bool WeaponKit::IsVisible() const
{
    // The first renderer answers for the rest, since SetIsVisible switches them together.
    return !weaponRenderers.empty() && weaponRenderers.front()->IsEnabled();
}

void WeaponKit::SetIsVisible(bool visible)
{
    if (weaponRenderers.empty())
        return;
    // Hiding and showing both move the model to its parent's origin, not to defaultPose.
    Object().SetLocalPosition({});
    for (const Ref<MeshRenderer>& renderer : weaponRenderers)
        renderer->SetEnabled(visible);
}

void WeaponKit::PlayShotSound()
{
    // With pitchDelta at 0.1 the pitch lies between 0.9 and 1.1.
    if (shotSource && shotSoundsSet)
        shotSoundsSet->PlayRandom(shotSource, Random::Range(1 - pitchDelta, 1 + pitchDelta));
}

void WeaponKit::PlayReloadSound(bool start)
{
    if (reloadSource && reloadOnSound && reloadOffSound)
        AudioSourceExtensions::PlayVolumed(reloadSource, start ? reloadOnSound : reloadOffSound);
}

void WeaponKit::SetParent(const Ref<SceneObject>& parent)
{
    Object().SetLocalScale({1, 1, 1});
    Object().SetParent(parent ? parent : HangarItemRotation::Instance()->Weapons(), Keep::Local);

    // The search follows the move, so it goes through the new parents and gives null where they
    // have no controller. In that case settings keeps its last value, and the look-ups below still
    // work.
    ikController = Object().GetInParents<IKHangarController>();
    if (ikController)
        settings = ikController->GetWeaponHoldSettings();
    // HangarPose reads fixType, so it has to be refreshed first.
    fixType = GetCurrentWeaponUseFixType();

    const Pose pose = HangarPose(parent ? Axis::FORWARD * weaponOffset : Vector3());
    Object().SetLocalPose(pose.position, Euler(pose.angles));
    // A shop pose is not stored, so ResetLocalPosition still restores the last pose from outside
    // the shop.
    if (!inShop)
        defaultPose = pose;
}

// The shop comes first, then the fixed pose, then positionBias. In the shop the marker's position
// is negated: with no offset, a marker at (0, 0.2, 0) puts the model at (0, -0.2, 0). The fixed
// pose ignores the offset, and without positionBias the offset alone is the position.
WeaponKit::Pose WeaponKit::HangarPose(Vector3 offset)
{
    if (inShop)
        return positionWeaponsShop
                   ? Pose{-positionWeaponsShop->LocalPosition() - offset, positionWeaponsShop->LocalEulerAngles()}
                   : Pose();
    if (fixType) {
        GetWeapoTypePosFix();
        return fixedPose;
    }
    return positionBias ? Pose{positionBias->LocalPosition() + offset, positionBias->LocalEulerAngles()} : Pose{offset};
}

Ref<WeaponKit> WeaponKit::TakeWeapon(const Ref<IKHangarController>& hands, const Ref<SceneObject>& wrapper)
{
    Logger::Info(Format("[WeaponKit] TakeWeapon {0}, wrapper={1}, ikController={2}", Object().Name(), wrapper->Name(),
                        hands ? hands->LogName() : "null"));
    // SetParent chooses the pose by inShop, so the flag comes first. SetTargets comes after
    // SetParent, which resets the scale, so that the next IK pass applies the weapon's scale
    // again.
    inShop = false;
    SetParent(wrapper);
    if (hands)
        hands->SetTargets(this);
    Object().SetActive(true);
    return this;
}

void WeaponKit::ReleaseWeapon()
{
    PutOnStand("[WeaponKit] ReleaseWeapon ", true);
}

void WeaponKit::DeactivateWeapon()
{
    PutOnStand("[WeaponKit] DeactivateWeapon ", false);
}

void WeaponKit::PutOnStand(const char* action, bool shown)
{
    Logger::Info(action + Object().Name());
    inShop = true;
    // SetParent replaces ikController, so the old hands must be reset before it.
    if (ikController)
        ikController->ResetPosition();
    SetParent(nullptr);
    Object().SetActive(shown);
}

void WeaponKit::SwitchToShopMode(bool enterShop)
{
    if (std::exchange(inShop, enterShop) == enterShop)
        return;
    if (!enterShop && ikController)
        ikController->ResetPosition();
    // The parent stays the same here; the model gets the pose that belongs to the new mode.
    ResetWeaponTransform();
}

// Reads the row of the weapon that HangarWeaponsHolder calls current. If the settings, the holder,
// the weapon or the row is absent, it logs which one and returns null, which callers take as no
// fixed pose.
const WeaponHoldSettings::SettingsItem* WeaponKit::CurrentWeaponSettings() const
{
    const auto lack = [](const std::string& line) {
        Logger::Info(line);
        return nullptr;
    };
    if (!settings)
        return lack("WeaponHoldSettings не назначены!");
    if (!HangarWeaponsHolder::Instance())
        return lack("HangarWeaponsHolder.Instance не назначен!");
    const Ref<WeaponKit> current = HangarWeaponsHolder::Instance()->CurrentWeapon();
    if (!current)
        return lack("Текущее оружие не найдено!");
    const auto* item = settings->GetSettingItem(current->id);
    return item ? item : lack(Format("SettingsItem для оружия с ID {0} не найден!", current->id));
}

bool WeaponKit::GetCurrentWeaponUseFixType() const
{
    const auto* item = CurrentWeaponSettings();
    return item && item->useFixType;
}

void WeaponKit::GetWeapoTypePosFix()
{
    if (const auto* item = CurrentWeaponSettings()) {
        fixedPose = {item->fixedPosition, item->fixedAngles};
        Logger::Info(Format("WeapoTypePos: {0}", fixedPose.position));
    }
}

void WeaponKit::LogState() const
{
    const Ref<SceneObject> parent = Object().Parent();
    Logger::Info(Format("[WeaponKit] {0} InShop={1}, LocalPos={2}, Parent={3}, FixType={4}", Object().Name(), inShop,
                        Object().LocalPosition(), parent ? parent->Name() : "null", fixType));
}
