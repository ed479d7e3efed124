#pragma once

#include "game/Engine.h"

/// Receives text messages about VK authorisation that native code sends by method name to the object
/// "VkMessageHandler". Nothing in the game sends them yet; it is here for the platforms that do.
class VkMessageHandler : public Component {
public:
    static Ref<VkMessageHandler> Instance();
    static void Initialize();

    void OnAuthorizationFinished(const std::string& message);
    void OnAuthorizationFailed(const std::string& message);
    void OnTokenUpdated(const std::string& message);
    void OnTokenExpired(const std::string& message);
    void OnInitializationFinished(const std::string& message);

    Event<const std::string&> AuthorizationFinished;
    Event<> AuthorizationFailed;
    Event<> TokenUpdated;
    Event<> TokenExpired;
    Event<> InitializationFinished;

private:
    static inline Ref<VkMessageHandler> instance;
};
