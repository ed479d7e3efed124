/*
 * Keeps a table of hand offsets and scales by weapon, and turns an offset into a hand's goal. Both
 * IK controllers find a row with GetSettingItem, copy its offsets and call HandOffset::Place in
 * their passes. WeaponKit reads the fixed hangar pose from the same rows, and
 * ApplyPositionAndAngle writes new offsets into them.
 */
#include "game/units/kits/WeaponHoldSettings.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

#include <algorithm>

REGISTER_ASSET(WeaponHoldSettings);

void HandOffset::Place(BodyAnimator& animator, HandSide hand, const SceneObject& target) const
{
    animator.SetHandPosition(hand, target.PointToWorld(position));
    // With the target's rotation first, the angles turn the hand about the target's own axes.
    // Swapped, they would turn it about the world's.
    animator.SetHandRotation(hand, target.Rotation() * Euler(angles));
}

void WeaponHoldSettings::SettingsItem::Describe(Fields& field)
{
    field("weaponId", weaponId);
    field("LeftPositionDelta", left.position);
    field("LeftAngleDelta", left.angles);
    field("RightPositionDelta", right.position);
    field("RightAngleDelta", right.angles);
    field("WeaponScale", weaponScale);
    field("WeapoTypePos", fixedPosition);
    field("WeapoTypeAngle", fixedAngles);
    field("useCustomScale", useCustomScale);
    field("UseWeaponType", useWeaponType);
    field("Usefixtype", useFixType);
}

bool WeaponHoldSettings::SettingsItem::operator==(const SettingsItem& other) const
{
    const auto vectors = [](const SettingsItem& item) {
        return std::array{item.left.position, item.left.angles,   item.right.position, item.right.angles,
                          item.weaponScale,   item.fixedPosition, item.fixedAngles};
    };
    return weaponId == other.weaponId &&
           std::ranges::equal(vectors(*this), vectors(other), [](Vector3 a, Vector3 b) { return SamePosition(a, b); });
}

std::shared_ptr<WeaponHoldSettings> WeaponHoldSettings::Instance()
{
    static std::shared_ptr<WeaponHoldSettings> instance;
    // A failed load leaves the pointer null, so the next call tries again. After a success the
    // asset stays loaded.
    if (!instance)
        instance = Resources::Load<WeaponHoldSettings>("WeaponSettings");
    if (!instance)
        Logger::Error("WeaponHoldSettings not found in Resources!");
    return instance;
}

void WeaponHoldSettings::Describe(Fields& field)
{
    field("settingsItem", settingsItem);
    field("GlobalWeaponScale", globalWeaponScale);
    field("items", items);
}

WeaponHoldSettings::SettingsItem* WeaponHoldSettings::GetSettingItem(int weaponId)
{
    // If an id occurs twice, the first row wins. The result points into items, so it is valid only
    // until the vector reallocates.
    const auto found = std::ranges::find(items, weaponId, &SettingsItem::weaponId);
    return found == items.end() ? nullptr : &*found;
}

void WeaponHoldSettings::ApplyPositionAndAngle(int weaponId, const SceneObject& leftPoint,
                                               const SceneObject& rightPoint)
{
    SettingsItem* const item = GetSettingItem(weaponId);
    if (!item)
        throw std::out_of_range(fmt::format("Weapon {} has no hold settings", weaponId));
    // Place applies these values relative to a hand's target, so they reproduce the grip when each
    // point is a direct child of its target.
    item->left = {leftPoint.LocalPosition(), leftPoint.LocalEulerAngles()};
    item->right = {rightPoint.LocalPosition(), rightPoint.LocalEulerAngles()};
}
