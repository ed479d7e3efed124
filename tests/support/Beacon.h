/*
 * Turns the callbacks of a networked object into lines of text, sent through one event that all
 * beacons share. State takes another way: it is written from `charge` and collected in
 * `readCharges`, without a report.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/realtime/NetworkedObject.h"

/// A part of the networked template "Realtime/Beacon" that reports what happens to it.
class Beacon : public engine::Component, public engine::CreationReceiver, public engine::StateCarrier {
public:
    // Static, so a test can listen before the first beacon wakes; the view's id in each line tells
    // beacons apart.
    static inline engine::Event<const std::string&> reported;

    void Describe(engine::Fields& field) override { field.Method(BIND(Flash)); }

    std::optional<int> charge; ///< The state; none writes nothing.
    std::vector<int> readCharges;
    double lastStateTime = 0;

private:
    void Report(const std::string& what) { reported(fmt::format("beacon {} {}", View().ViewId(), what)); }
    engine::NetworkedObject& View() { return *engine::NetworkedObject::Of(*this); }

    void OnWake() override { Report("woke with " + engine::WireValue(View().CreationData()).ToString()); }
    void OnDestroy() override { Report("destroyed"); }
    void Flash(int times, const engine::Sent& sent) { Report(fmt::format("flashed {} for {}", times, sent.actor)); }

    void OnNetworkCreated(const engine::NetworkCreation& creation) override
    {
        Report(creation.owner ? fmt::format("of {}", creation.owner->Actor()) : "of the room");
    }

    void WriteState(engine::StateWriter& state) override
    {
        // Presence counts, not the value: a charge of 0 is still written.
        if (charge)
            state.Write(*charge);
    }

    void ReadState(engine::StateReader& state, const engine::Sent& sent) override
    {
        // Kept in order of arrival, while the time below is only the latest; `charge` stays
        // untouched.
        readCharges.push_back(state.Read<int>());
        lastStateTime = sent.time;
    }
};
