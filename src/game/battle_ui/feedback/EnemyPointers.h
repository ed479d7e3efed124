#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

class EnemyPointer;
struct EventInfo_I;
struct EventInfo_II;
struct EventInfo_III;

/// Points to those of the five nearest enemies that the camera does not see.
class EnemyPointers : public Component {
public:
    /// The half axes of the ellipse on which the pointers lie.
    static Vector2 FieldSize() { return sharedFieldSize; }

    void Describe(Fields& field) override;

    void SelectEnemies();
    bool EnemyInView(const SceneObject& enemy) const;
    void EnablePoints();

private:
    struct EnemyInfo {
        Ref<EnemyPointer> pointer;
        float sqrDistance = 0;
    };

    void OnWake() override;
    void OnStart() override;
    void OnMainTankAppeared();
    void OnTankJoinedBattle(const EventInfo_I& player);
    void OnTankAvailabilityChanged(const EventInfo_II& change);
    void OnTankLeftTheGame(const EventInfo_I& player);
    void OnSecondaryWeaponUsed(const EventInfo_III& use);
    void Remove(int playerId);

    static inline Vector2 sharedFieldSize{};

    Ref<EnemyPointer> pointerPrefab;
    Vector2 fieldSize{};

    Ref<SceneObject> cameraTransform;
    float viewAngleCos = 1;
    OrderedMap<int, Ref<EnemyPointer>> pointers; ///< By player id, in the order of joining.
};
