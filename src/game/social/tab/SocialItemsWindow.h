#pragma once

#include "game/Engine.h"

#include <memory>
#include <vector>

class IMessageBrokerGlobal;
class ISocialService;
class SettingsLoginItemView;
class SettingsLogoutItemView;
class SettingsSocialGroupItemView;
class UniAligner;

namespace engine {
class Touchable;
}

/// What the social tab and the link suggestion share: while no network is logged in, the game account button and a
/// login item per network; while one is, its user and the game's groups there. Each rebuilds from nothing.
class SocialItemsWindow : public Component {
public:
    void Describe(Fields& field) override;

    /// Rebuilds the items.
    void Initialize();

protected:
    /// How the two windows differ while they rebuild.
    struct Manner {
        bool needsGroupTemplate = false;
        float spaceAroundAccountButton = 0;
        float spaceAfterLoginItem = 0;
        bool alignsGroupsAtOnce = false;
    };
    virtual Manner Rebuilding() const = 0;

    /// Steps of the tab alone; a step returns false to end the rebuild there.
    virtual void BeforeItems() {}
    virtual bool OnLoggedInItemsMade(const Ref<ISocialService>&) { return true; }

    void OnStart() override;
    void OnDestroy() override;

    Ref<Touchable> btnOpenGameAccount;
    Ref<UniAligner> socialButtonsAligner;
    Ref<UniAligner> groupsAligner;
    float spaceBetweenItems = 0;
    Ref<IMessageBrokerGlobal> messageBrokerGlobal;

private:
    void RemoveItems();
    void AddLoggedInItems(const Ref<ISocialService>& service);
    void AddLoginItems();
    void AddToGroups(SceneObject& item, bool alignAtOnce);
    Ref<SceneObject> GroupsParent() const;
    void Subscribe();
    void Unsubscribe();

    Ref<SettingsLoginItemView> loginItemTemplate;
    Ref<SettingsLogoutItemView> logoutItemTemplate;
    Ref<SettingsSocialGroupItemView> groupItemTemplate;

    std::vector<Ref<SettingsLoginItemView>> loginItems;
    std::vector<Ref<SettingsSocialGroupItemView>> groupItems;
    Ref<SettingsLogoutItemView> logoutItem;
};
