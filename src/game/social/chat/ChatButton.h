#pragma once

#include "game/Engine.h"

class NumericIndicator;

/// The hangar's chat button: its badge counts the friend requests, or the clan's join requests, or marks unread news.
class ChatButton : public Component {
public:
    /// Hides a badge.
    static constexpr int HIDDEN = -10;

    void Describe(Fields& field) override;
    void TakeTabIndicators(Ref<NumericIndicator> onFriendsTab, Ref<NumericIndicator> onTeamTab);

    void OnFriendsRequests(int value);
    void OnTeamRequests(int value);

private:
    void OnWake() override;
    void OnDestroy() override;

    Ref<NumericIndicator> requestsIndicator;
    Ref<NumericIndicator> requestsIndicatorOnFriendsTab;
    Ref<NumericIndicator> requestsIndicatorOnTeamTab;
};
