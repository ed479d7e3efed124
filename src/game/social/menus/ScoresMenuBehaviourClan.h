/*
 * Declares the menu of a clan's leaderboard row, which adds a web page manager to what the base
 * menus are given. Construct has to run before the menu is opened, since opening reads the
 * profile.
 */
#pragma once

#include "game/social/menus/ScoresMenuBehaviour.h"

#include <memory>

class Clan;
class IWebPageManager;

/// The menu of a clan's row of the leaderboard: its web page, and an application to join it.
class ScoresMenuBehaviourClan : public ScoresMenuBehaviour {
public:
    static Ref<ScoresMenuBehaviourClan> Instance() { return instance; }

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                   Ref<IWebPageManager> webPageManager)
    {
        _webPageManager = webPageManager;
        // Comes last because the base calls AfterInjectionHandler, by which time all the
        // dependencies should be set.
        MenuBehaviour::Construct(globalBroker, profileInfo);
    }

    void ShowContextMenu(const Ref<SceneObject>& row, const Ref<LayoutRect>& rowLayout, std::shared_ptr<Clan> clan);

    void ShowClanInfo();
    void OnClanApplyToJoin();

private:
    void OnWake() override;
    void OnDestroy() override;
    Task<> ApplyToJoin(std::shared_ptr<Clan> clan);

    static inline Ref<ScoresMenuBehaviourClan> instance;

    std::shared_ptr<Clan> scoresClan;
    Ref<IWebPageManager> _webPageManager;
};
