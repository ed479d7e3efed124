#pragma once

#include "game/Engine.h"

#include <any>

class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class ProfileInfo;

/// The base of the items that an `ItemsPanel` lists, such as the lots of the bank.
class ScrollableItem : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile, Ref<CorvaneSplashScreen> splashScreen)
    {
        messageBrokerGlobal = broker;
        profileInfo = profile;
        corvaneSplashScreen = splashScreen;
    }

    virtual Vector2 Size() const = 0;
    virtual void Initialize(const std::vector<std::any>& parameters) = 0;

    /// For whoever takes the item out of its panel's list.
    virtual void DestroySelf() {}
    virtual void SetPosition(Vector3 position) { Object().SetLocalPosition(position); }

protected:
    Ref<IMessageBrokerGlobal> messageBrokerGlobal;
    Ref<ProfileInfo> profileInfo;
    Ref<CorvaneSplashScreen> corvaneSplashScreen;
};
