/*
 * Turns text messages about VK authorisation into events. Each handler logs and then raises its
 * event, and only the finished authorisation passes its text on to the listeners. One instance
 * serves the whole game and is made on first demand.
 */
#include "game/social/vk/VkMessageHandler.h"

#include "engine/content/ComponentType.h"
#include "game/core/logging/Log.h"

REGISTER_COMPONENT(VkMessageHandler);

Ref<VkMessageHandler> VkMessageHandler::Instance()
{
    if (!instance)
        Initialize();
    return instance;
}

void VkMessageHandler::Initialize()
{
    if (instance)
        return;
    const Ref<SceneObject> object = SceneObject::Create("VkMessageHandler");
    // Without this the object would go with its scene, and the listeners' subscriptions with it.
    object->KeepAcrossScenes();
    // Setting the instance makes later calls of Initialize return at once, so there is no second
    // receiver of the same name.
    instance = object->Add<VkMessageHandler>();
}

void VkMessageHandler::OnAuthorizationFinished(const std::string& message)
{
    Log::Error("authorizationResult: " + message, true);
    AuthorizationFinished(message);
}

void VkMessageHandler::OnAuthorizationFailed(const std::string&)
{
    Log::Error("AuthorizationFailed", true);
    AuthorizationFailed();
}

void VkMessageHandler::OnTokenUpdated(const std::string& message)
{
    Log::Error("TokenUpdated message: " + message, true);
    TokenUpdated();
}

void VkMessageHandler::OnTokenExpired(const std::string& message)
{
    Log::Error("TokenExpired message: " + message, true);
    TokenExpired();
}

void VkMessageHandler::OnInitializationFinished(const std::string& message)
{
    Log::Error("InitializationFinished message: " + message, true);
    InitializationFinished();
}
