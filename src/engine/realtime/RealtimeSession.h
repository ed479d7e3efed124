#pragma once

#include "engine/realtime/NetworkedObjects.h"
#include "engine/realtime/RealtimeClient.h"

namespace engine {

/// The process's own client with its objects, which `Realtime` and `NetworkedObject` stand for.
struct RealtimeSession {
    RealtimeSession();

    NetworkedObjects objects{client};
    RealtimeClient client;
};

RealtimeSession& TheSession();

} // namespace engine
