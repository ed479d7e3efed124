#pragma once

#include "game/Engine.h"

/// The buttons that the hangar's steps point at.
class MainMenuButtons : public Component {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> vehicleShopBtn;
    Ref<SceneObject> moduleShopBtn;
    Ref<SceneObject> patternShopBtn;
    Ref<SceneObject> decalShopBtn;
    Ref<SceneObject> goToBattleBtn;
    Ref<SceneObject> backBtn;
};
