#pragma once

#include "backend/relay/Relay.h"
#include "engine/realtime/RealtimeClient.h"
#include "engine/scene/FrameLoop.h"
#include "support/RealtimeJournal.h"

using Lines = std::vector<std::string>;

/// Keeps what a client hears until it is asked for.
class Heard : public RealtimeJournal {
public:
    void Note(const std::string& line) override { lines.push_back(line); }
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

/// A relay in the test's process, at which the game's own client is pointed.
class TestRelay : public backend::Relay {
public:
    explicit TestRelay(backend::RelayOptions options = {});
};

/// Another player in the test's process. He has no scene: what he hears of objects goes into his lines.
class Peer final : public Heard, private engine::ObjectTraffic {
public:
    explicit Peer(const backend::Relay& relay, std::string userId = "peer");

    engine::RealtimeClient* operator->() { return &client; }

    /// These run frames until he is there, and forget what he has heard.
    Peer& Connected();
    Peer& InLobby();
    Peer& InRoom(const std::string& name = "arena", const engine::RoomSetup& setup = {});

    /// Sends a creation and gives its view id.
    int Create(const std::string& templatePath, bool forRoom = false, engine::WireArray data = {});
    void Call(int viewId, engine::SendTo target, const std::string& method, engine::WireArray arguments = {});
    void SendState(int viewId, engine::WireArray values, std::optional<double> time = {});
    void SendBytes(engine::WireBytes bytes) { link->Send(std::move(bytes)); }

    engine::RealtimeClient client;

private:
    void OnCreate(const engine::protocol::CreateObject& creation) override;
    void OnDestroy(int viewId) override;
    void OnCall(const engine::protocol::RemoteCall& call) override;
    void OnStates(const engine::protocol::States& states) override;
    void OnOwnerLeft(int) override {}
    void OnAllGone() override {}

    engine::Link* link = nullptr;
    int createdCount = 0;
    engine::FrameHook dispatch{engine::Phase::Realtime, [this] { client.Dispatch(); }};
};
