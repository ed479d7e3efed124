#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"

#include <map>
#include <string>

/// A slot machine to look at: a lever and three reels that turn ten times and come to rest on a fixed picture. It
/// pays nothing and asks no server; the scene binds `OnClick` to a button and the other operations to its events.
class VisualSlot : public Component {
public:
    VisualSlot();
    void Describe(Fields& field) override;

    /// The lever is pulled.
    void OnClick();
    void RotateWheels();
    void ReverseHandle();
    void StopWheels();
    void GoToEndPosition();
    void ResetProgress() { InProcces = false; }

    bool InProgress() const { return InProcces; }
    /// The symbol that stands at each angle of a reel's picture.
    const std::map<int, std::string>& SlotsPosition() const { return slotsPosition; }

private:
    Ref<SceneObject> handle;
    Ref<SceneObject> wheelLeft;
    Ref<SceneObject> wheelRight;
    Ref<SceneObject> wheelCenter;

    TweenHandle left;
    TweenHandle right;
    TweenHandle center;
    TweenHandle lever;
    TweenHandle leverReturn;
    bool InProcces = false;
    std::map<int, std::string> slotsPosition;
};
