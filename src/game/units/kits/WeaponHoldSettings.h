#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <memory>
#include <vector>

namespace engine {
class BodyAnimator;
enum class HandSide;
} // namespace engine

/// Where a hand grips a weapon, as seen from its target in the model.
struct HandOffset {
    /// Sets the hand's goal, but not its weights.
    void Place(BodyAnimator& animator, HandSide hand, const SceneObject& target) const;

    Vector3 position;
    Vector3 angles; ///< In degrees.
};

/// For each weapon: how the hands grip it, how large it is drawn, and where it lies in a hangar soldier's hands.
class WeaponHoldSettings : public Asset {
public:
    struct SettingsItem {
        void Describe(Fields& field);

        /// The flags don't count.
        bool operator==(const SettingsItem& other) const;

        int weaponId = 0;
        HandOffset left;
        HandOffset right;
        Vector3 weaponScale{1, 1, 1};
        Vector3 fixedPosition;
        Vector3 fixedAngles;
        bool useCustomScale = false;
        bool useWeaponType = false;
        bool useFixType = false; ///< The hangar's model takes the fixed position and angles.
    };

    /// Null, after an error in the log, if the resource is missing.
    static std::shared_ptr<WeaponHoldSettings> Instance();

    void Describe(Fields& field) override;

    SettingsItem* GetSettingItem(int weaponId);
    SettingsItem& GetSettingsItem() { return settingsItem; }
    Vector3 ScaleOf(const SettingsItem& item) const
    {
        return item.useCustomScale ? item.weaponScale : globalWeaponScale;
    }

    /// For calibration: takes a weapon's hand offsets from the local poses of two points.
    void ApplyPositionAndAngle(int weaponId, const SceneObject& leftPoint, const SceneObject& rightPoint);

private:
    SettingsItem settingsItem; ///< A slot for editing, which no look-up reads.
    Vector3 globalWeaponScale{1, 1, 1};
    std::vector<SettingsItem> items;
};
