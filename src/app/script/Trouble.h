#pragma once

#include "app/script/FaultExcuses.h"
#include "app/script/Vocabulary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RandomSource;
}

namespace app {

/// Trouble drawn from chance and caused where it would arise: failed, late and garbled answers of the built-in game
/// server and of the stand-ins that it serves, a store, ads, social networks and push that cancel, fail or say
/// nothing, a relay that drops or worsens, and the game sent to the background and back. It needs the built-in
/// backend.
class Trouble {
public:
    explicit Trouble(engine::RandomSource& chance);

    /// Call it between frames. It begins a new fault now and then, and ends the lasting one whose time is up.
    void Step();
    /// While the game is in the background, no player touches it.
    bool IsSuspended() const;
    /// While this holds, a player closes each advert before its reward.
    bool ClosesAdsEarly() const { return vendorKey.empty() && vendorEndsAt > 0; }
    /// Ends all faults: the server answers well, the relay runs on a good network and the game is in the foreground.
    ScriptStep Heal();

    /// What the last fault was, for a report.
    const std::string& Last() const { return last; }

private:
    void Begin();
    void BeginServerFault();
    void BeginLasting();
    void EndLasting();
    void BeginVendorFault();
    void EndVendorFault();

    engine::RandomSource& chance;
    double nextAt;
    double lastingEndsAt = 0;
    enum class Lasting { None, RelayDown, BadNetwork, Suspended } lasting = Lasting::None;
    /// One stand-in misbehaves at a time, by its setting, which is given back as it was; an advert closed early needs
    /// no setting.
    double vendorEndsAt = 0;
    std::string vendorKey;
    std::optional<std::string> vendorKeyWas;
    std::string last;
    FaultExcuses excuses;
};

} // namespace app
