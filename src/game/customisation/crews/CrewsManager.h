#pragma once

#include "game/Engine.h"
#include "game/customisation/crews/CrewUpgrades.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CrewInfo;
class CrewsGroup;
class GameDataContainer;
namespace Http {
class Response;
}

/// The crews of the run: joins the catalogue with the player's crew records, tells which crew serves the unit in use
/// and sends the four crew purchases. It keeps nothing of its own but three change detectors; the server's answers
/// bring every change. It also beats the one-second clock of the crews' countdowns.
class CrewsManager : public Tracked {
public:
    /// Tells whether the latest reading of one part of the profile changed it.
    class State {
    public:
        void Add(int first, int second);
        void Add(int first, int second, int third, int fourth);
        /// What was added since the last `Apply` becomes the current value.
        void Apply();
        void Set(int value);
        /// The latest reading changed nothing.
        void Actualize() { previous = current; }
        bool IsChanged() const { return previous != current; }

    private:
        void Combine(int value);

        std::uint32_t previous = 0;
        std::uint32_t current = 0;
        std::uint32_t running = 0;
        bool isRunning = false;
    };

    /// The player's crews in the profile.
    class ProfileProxy {
    public:
        /// None before the first reading.
        const CrewUpgradesMap* CrewUpgrades() const;
        std::shared_ptr<::CrewUpgrades> TryGetUpgrade(const CrewKey& key) const;
        bool ContainsUpgrade(const CrewKey& key) const { return TryGetUpgrade(key) != nullptr; }
        bool ContainsUpgrade(int unitId, int crewId) const { return ContainsUpgrade(CrewKey{unitId, crewId}); }

        /// Of the unit in use; -1 when none is installed.
        int InstalledCrewID() const;
        CrewKey InstalledCrewKey() const;

        /// Reads "Crews" of a profile or of a change, in the layout that the options name.
        CrewUpgradesMap GetCrewUpgradesDictFromJson(const Value& document);
        /// Called after each reading of "Crews"; a level's arrival needs nothing of it.
        void UpdateWaitingForLevelUp() {}

        State InstallUnitState;
        State UnitsState;
        State CrewsState;

    private:
        friend class CrewsManager;
        CrewsManager* owner = nullptr;
    };

    /// The crew purchases. Each reports only success or failure: the answer's profile changes have been applied by
    /// then.
    class RequestsProxy {
    public:
        using Completion = Delegate<bool>;
        using LevelUpCompletion = Delegate<const Http::Response&, bool, int>;

        static constexpr const char* ROUTE_BUY = "/shop/crew/buy";
        static constexpr const char* ROUTE_INSTALL = "/shop/crew/install";
        static constexpr const char* ROUTE_LEVEL_UP = "/shop/crew/levelUp/buy";
        static constexpr const char* ROUTE_SPEEDUP = "/shop/crew/levelUp/speedup";
        static constexpr const char* FIELD_UNIT = "tankId";
        static constexpr const char* FIELD_CREW = "crewId";

        void Buy(int unitId, int crewId, Completion completion) const;
        void Install(int unitId, int crewId, Completion completion) const;
        void LevelUp(int unitId, int crewId, int selectedCrewId, LevelUpCompletion completion) const;
        void DeliverLevelUp(int unitId, int crewId, Completion completion) const;

        /// The unit in use stands for a negative id.
        static int GetValidUnitId(int unitId);

    private:
        void Send(const char* route, int unitId, int crewId, Completion completion) const;
    };

    void Construct(Ref<GameDataContainer> options);
    void Initialize();
    void Dispose();

    /// None before the initialise step and after the dispose step.
    static Ref<CrewsManager> Instance() { return instance; }
    /// Whether there is a service and the server switches crews on.
    static bool IsActive();
    bool IsEnabled() const;

    std::shared_ptr<CrewsGroup> Data() const;
    /// The server's clock, against which deliveries and service times run.
    static double CurrentTimeStamp();

    ProfileProxy Profile;
    RequestsProxy Requests;
    /// Once a second, with the current time stamp.
    Event<double> TickEvent;

private:
    void OnTick(const std::int64_t&);

    Ref<GameDataContainer> options;
    Subscription clock;
    static inline Ref<CrewsManager> instance;
};

/// What the crew screens, the offers and the kits ask of a catalogue crew, for the unit in use.
namespace CrewsExtensions {

/// `CrewKey::Empty()` for no crew.
CrewKey GetCrewKey(const CrewInfo* crew);
bool IsForInstalledUnit(const CrewInfo& crew);
bool IsPurchased(const CrewInfo& crew);
std::optional<Price> GetActualPrice(const CrewInfo& crew);
std::optional<Price> GetActualDiscountPrice(const CrewInfo& crew);
std::int64_t GetSecondsServiceTime(const CrewInfo& crew);
/// The crews on sale that a special offer may show.
std::vector<std::shared_ptr<CrewInfo>> GetOffers(const CrewsGroup& crews);

} // namespace CrewsExtensions
