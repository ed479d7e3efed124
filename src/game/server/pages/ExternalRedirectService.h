#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

class IWebPageManager;

/// Sends purchases to the web shop instead of the device's store, when the server's options say so.
class ExternalRedirectService : public Tracked {
public:
    enum class State { Disable = -1, Recommended, Force };

    explicit ExternalRedirectService(Ref<IWebPageManager> webPageManager);
    void Dispose();

    bool NeedToRedirectToPersonalAccountShop() const { return currentState == State::Force; }
    void RedirectToAccountShop(std::string itemId) const;

private:
    void OnOptionsLoad(const Value& options);

    Ref<IWebPageManager> webPageManager;
    State currentState = State::Disable;
};
