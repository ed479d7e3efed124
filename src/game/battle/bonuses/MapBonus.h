#pragma once

#include "game/Engine.h"

class BonusItem;

/// Beside the `BonusItem` of a bonus that the master places on the map: announces it until its time has come.
class MapBonus : public Component {
public:
    void Describe(Fields& field) override;

    void Show();

private:
    void OnDestroy() override { RemoveAnnouncement(); }

    void AppearIfDue();
    void RemoveAnnouncement();

    Ref<SceneObject> appearanceEffect; ///< A template.
    Ref<BonusItem> bonusItem;
    Ref<SceneObject> announcement; ///< Its copy, while that plays.
};
