#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;

/// Lets a page's object lie out of sight, and active, until the hangar has its texts; then it goes to its place,
/// hidden.
class ShowHideGUIPage : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> broker);

    void MoveToDefaultPosition();
    void MoveToDefaultPositionAndShow();
    void Hide();

private:
    void OnLocalizationLoaded();

    Vector3 defaultPagePosition{};
};
