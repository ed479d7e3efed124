#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;
class MinimapIcon;
class MinimapTankIcon;
struct EventInfo_B;
struct EventInfo_I;
struct EventInfo_U;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The picture of the whole map, with an icon for each unit and turret that the player's side can see.
class Minimap : public Component {
public:
    static Ref<Minimap> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    void ShowIcon(int playerId);
    void ShowTurretIcon(int turretId);
    /// The player's own icon always stays.
    void HideIcon(int id, bool remove);
    Ref<MinimapTankIcon> GetItem(int playerId) const;

    /// False until the map's corners have been found.
    bool IsMeasured() const { return realMapCornerBL && realMapCornerTR; }
    /// Counts from the picture's top right corner.
    Vector2 PointOnMap(Vector3 point) const;
    /// In degrees, anticlockwise from the picture's right.
    float HeadingOnMap(Vector3 direction) const;

private:
    void OnWake() override;
    void OnStart() override;

    void OnShowEnemy(const EventInfo_I& enemy);
    void OnHideEnemy(const EventInfo_I& enemy);
    void OnTurretKilled(const EventInfo_I& turret);
    void OnStatTableChangeVisibility(const EventInfo_B& visible);
    void OnBattleChatCommand(const EventInfo_U& command);

    void WriteScores();
    Ref<MinimapIcon> ActivateIcon(int id, const MinimapIcon& prefab);

    static inline Ref<Minimap> instance;

    Ref<SceneObject> itemsParent;
    Ref<MinimapTankIcon> itemTankPrefab;
    Ref<MinimapIcon> itemPrefab;
    Ref<Sprite> sprMap;
    Ref<Label> ourTeamCount;
    Ref<Label> enemyTeamCount;
    Ref<SceneObject> battleCountGO;
    Ref<Sprite> sprMinimapGradient;
    Ref<SceneObject> wrapper;

    OrderedMap<int, Ref<MinimapIcon>> items; ///< By player id or turret id.
    Ref<SceneObject> realMapCornerBL;
    Ref<SceneObject> realMapCornerTR;
    Vector2 scaleKoef{1, 1}; ///< Interface units to the metre.
};
