#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"

class ActivatedUpDownButton;

namespace engine {
class Touchable;
}

/// The button of the friends' overview that marks every conversation as read. It shows only while there are friends.
class ReadAllMessagesButton : public Component {
public:
    static constexpr float CHECK_SECONDS = 2;

    void Describe(Fields& field) override;
    void SetActiveButton(bool on);
    void SetVisibleButton(bool on);
    void SubscribeOnClick(Delegate<> callback);

private:
    void OnStart() override;
    static bool HasFriends();

    Ref<Touchable> uiItem;
    Ref<ActivatedUpDownButton> button;
    Subscription observeFriends;
};
