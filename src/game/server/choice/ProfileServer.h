#pragma once

#include "engine/realtime/RealtimeComponent.h"
#include "game/Engine.h"
#include "game/server/http/Server.h"

#include <vector>

class ActivatedUpDownButton;
class PingIndicator;

namespace engine {
class Label;
class LayoutContainer;
} // namespace engine

/// One line of the server list. It can be picked once its server has answered, and shows the ping to that server's
/// realtime region.
class ProfileServer : public RealtimeComponent {
public:
    static Ref<ProfileServer> Create(const SceneObject& prefab, LayoutContainer& container, const Http::Server& server);

    void Describe(Fields& field) override;
    void SetPing(int ping);

    Event<const Http::Server&> OnClicked;

private:
    void OnRegionList(const std::shared_ptr<RegionList>& list) override { regions = list; }

    void Init(const Http::Server& value);
    Routine CheckStatus();
    Routine MeasurePing(std::string regionCode);
    Routine SamplePing(std::shared_ptr<RealtimeRegion> region);
    void LogError(std::string_view what) const;

    Ref<Label> serverName;
    Ref<ActivatedUpDownButton> button;
    Ref<PingIndicator> pingIndicator;

    Http::Server server;
    std::shared_ptr<RegionList> regions;
    std::vector<int> pingValues; ///< Every sample of this line, in milliseconds, in arrival order.
};
