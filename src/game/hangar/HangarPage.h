#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class ProfileInfo;
class StateActiveChangeNotifier;

/// The base of hangar pages. The page itself is awake from the hangar's start; its child "Wrapper" is what is shown and
/// hidden, and that becomes a small life cycle of hooks once the hangar has started up.
class HangarPage : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar, Ref<ProfileInfo> profile);
    void Describe(Fields& field) override;

    bool IsVisible() const;

protected:
    /// As the page wakes, and as it is destroyed.
    virtual void Create() {}
    virtual void DestroyPage() {}

    /// Once, when the hangar has started up.
    virtual void Init() {}
    virtual void Show() {}
    virtual void Hide() {}

    /// After `Init`, and before the next showing whenever a profile has come while the page was hidden.
    virtual void ProfileChanged() {}

    virtual void AfterHangarInitMessageHandler();
    virtual void ProfileInfoLoadedFromServerMessageHandler();

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<IMessageBrokerGlobal> messageBrokerGlobal;
    Ref<IMessageBrokerHangar> messageBrokerHangar;
    Ref<ProfileInfo> profileInfo;

private:
    void FindWrapper();
    void StartInHangar();
    void InitOnce();
    void WrapperActiveStateChanged(bool isActive);

    Ref<StateActiveChangeNotifier> wrapperNotifier;
    bool isInitiated = false;
    bool isHangarInitiated = false;
    bool callProfileChanged = false;
};
