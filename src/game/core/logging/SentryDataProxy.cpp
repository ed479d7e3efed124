/*
 * Keeps the latest server name, scene and profile id in process-wide variables, the texts behind
 * one mutex and the id as an atomic. Between `Initialize` and `Dispose` the scene follows the load
 * event.
 */
#include "game/core/logging/SentryDataProxy.h"

#include "engine/scene/Scenes.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex textsMutex;
std::string serverName = "Unknown";
std::string scene;
std::atomic<int> profileId = 0;

} // namespace

std::string SentryDataProxy::ServerName()
{
    // The copy is made while the lock is held, so a later `SetServerName` can't disturb it.
    const std::lock_guard lock(textsMutex);
    return serverName;
}

void SentryDataProxy::SetServerName(std::string name)
{
    const std::lock_guard lock(textsMutex);
    serverName = std::move(name);
}

std::string SentryDataProxy::Scene()
{
    const std::lock_guard lock(textsMutex);
    return scene;
}

void SentryDataProxy::SetScene(const std::string& name)
{
    const std::lock_guard lock(textsMutex);
    scene = name;
}

int SentryDataProxy::ProfileId()
{
    return profileId;
}

void SentryDataProxy::SetProfileId(int id)
{
    profileId = id;
}

void SentryDataProxy::Initialize()
{
    // Records the scene that is already active, for which no later event would come.
    SetScene(Scenes::ActiveName());
    Scenes::loaded += &SetScene;
}

void SentryDataProxy::Dispose()
{
    Scenes::loaded -= &SetScene;
}
