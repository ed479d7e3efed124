/*
 * Gives static access to the sprites and labels of the battle controls, so callers need no
 * reference to the component. The groups come in through Describe(), and the getters read them
 * from the one instance that OnWake() sets.
 */
#pragma once

#include "game/Engine.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The sprites of each control, for the tutorial and the shooting modes to switch on and off.
class GUIControlSpriteGroups : public Component {
public:
    using Sprites = std::vector<Ref<Sprite>>;
    using Texts = std::vector<Ref<Label>>;

    void Describe(Fields& field) override;

    // These getters dereference the instance unchecked, so they may be called only after OnWake().
    // They return references into the component, which must not be kept longer than it lives.
    static const Sprites& MoveJoystickSprites() { return instance->moveJoystickSprites; }
    static const Sprites& UpDownJoystickSprites() { return instance->upDownJoystickSprites; }
    static const Sprites& PrimaryFireBtnSprites() { return instance->primaryFireBtnSprites; }
    static const Sprites& SecondaryFireBntSprites() { return instance->secondaryFireBntSprites; }
    static const Sprites& ThrottleLevelSprites() { return instance->throttleLevelSprites; }
    static const Sprites& GunSightCircleSprites() { return instance->gunSightCircleSprites; }
    static const Sprites& ZoomSprites() { return instance->zoomSprites; }
    static const Sprites& ConsumablesSprites() { return instance->consumablesSprites; }
    static const Texts& ConsumablesTexts() { return instance->consumablesTexts; }

    static std::vector<Sprites> AllBlinkingSprites();
    // Wrapped in a list to fit the SetActiveTextGroups() overload for several groups.
    static std::vector<Texts> AllTextLines() { return {ConsumablesTexts()}; }

    static void SetActiveSpriteGroups(const Sprites& group, bool active);
    static void SetActiveSpriteGroups(const std::vector<Sprites>& groups, bool active);
    static void SetActiveTextGroups(const Texts& group, bool active);
    static void SetActiveTextGroups(const std::vector<Texts>& groups, bool active);

private:
    void OnWake() override;
    // Hides the circle until OnMainTankAppeared() shows it.
    void OnStart() override { SetActiveSpriteGroups(gunSightCircleSprites, false); }
    void OnMainTankAppeared();

    // The latest component to wake takes this over.
    static inline Ref<GUIControlSpriteGroups> instance;

    Sprites moveJoystickSprites;
    Sprites upDownJoystickSprites;
    Sprites primaryFireBtnSprites;
    Sprites secondaryFireBntSprites;
    Sprites throttleLevelSprites;
    Sprites gunSightCircleSprites;
    Sprites zoomSprites;
    Sprites consumablesSprites;
    Texts consumablesTexts;
};
