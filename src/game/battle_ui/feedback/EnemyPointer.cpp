/*
 * Keeps one pointer on an ellipse round the centre of the field and turns it outwards. The vehicle
 * is set from outside after the pointer is made; without it, or without the player's own unit,
 * OnUpdate leaves the pointer where it is.
 */
#include "game/battle_ui/feedback/EnemyPointer.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/feedback/EnemyPointers.h"
#include "game/battle_ui/feedback/HitOnPlayer.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(EnemyPointer);

namespace {

constexpr float MAIN_ENEMY_SCALE_MULTIPLIER = 1.25f;
constexpr Color MAIN_ENEMY_COLOR{0.7f, 0.7f, 0.7f, 1};

} // namespace

void EnemyPointer::OnWake()
{
    sprite = Object().GetInChildren<Sprite>(Search::IncludeInactive);
    // The look is stored before SetIsMain changes it, so that a pointer that is no longer the main
    // one can get it back.
    regularScale = sprite->Scale();
    regularColor = sprite->GetColor();
}

void EnemyPointer::SetIsMain(bool value)
{
    isMain = value;
    sprite->SetColor(isMain ? MAIN_ENEMY_COLOR : regularColor);
    sprite->SetScale(regularScale * (isMain ? MAIN_ENEMY_SCALE_MULTIPLIER : 1));
}

void EnemyPointer::SetAlpha(float alpha)
{
    // The sprite is found in OnWake, so an earlier call has no effect.
    if (!isMain && sprite)
        sprite->SetAlpha(alpha);
}

void EnemyPointer::OnUpdate()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me || !vehicle)
        return;

    // A direction of length 1 times the half axes lies on the ellipse: (0.6, 0.8) in a field of
    // (400, 300) gives (240, 240).
    const Vector2 place =
        Normalized(Vector2(me->Object().PointToLocal(vehicle->Object().Position()))) * EnemyPointers::FieldSize();
    Object().SetLocalPosition({place, 0});
    PointUpAlong(Object(), place);
}
