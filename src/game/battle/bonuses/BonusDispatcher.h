#pragma once

#include "engine/web/wire/BattleRules.h"
#include "game/Engine.h"

#include <string>
#include <vector>

class BonusItem;
class VehicleController;
struct BonusInfo;
struct EventInfo_B;
struct EventInfo_II;

/// Tracks the bonuses of a battle. On the master it also makes them, at the map's points and where a unit dies, and
/// grants each of them once.
class BonusDispatcher : public Component {
public:
    static constexpr int MAX_BONUSES_IN_ROOM = 15;
    static constexpr int MIN_SILVER_AMOUNT = battle::SMALLEST_SILVER_DROP;
    static constexpr double MAP_BONUS_APPEARANCE_TIME = battle::MAP_BONUS_APPEARANCE_SECONDS;
    static constexpr float MIN_BONUS_REFRESH_INTERVAL = battle::SHORTEST_BONUS_REFRESH_SECONDS;

    static Ref<BonusDispatcher> Instance() { return instance; }

    static void RegisterBonusItem(const Ref<BonusItem>& item);
    static void UnRegisterBonusItem(const Ref<BonusItem>& item);

    /// Drops the gold rush's pot if the victim leads it, which needs no attacker. The zero position is the victim's.
    static void GenerateKillBonus(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker,
                                  Vector3 position = {});

    static int GoldBonusAmount(const Ref<VehicleController>& /*victim*/, int /*groupDelta*/)
    {
        return battle::GOLD_DROP;
    }
    static int SilverBonusAmount(const Ref<VehicleController>& victim, int groupDelta);
    /// With `instant`, what a kill earns at once; else what the victim drops.
    static int ExperienceBonusAmount(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker,
                                     bool instant);

    /// Whether the battle deserves map bonuses: it has enough units, and they are not all of one clan.
    static bool CheckPlayersAmount();

    /// The room's count of map bonuses, which only the master writes. It can drift below 0.
    static int MapBonusCount();
    static void SetMapBonusCount(int count);

    /// All that exist on this client, also the hidden ones.
    std::vector<Ref<BonusItem>> BonusItems;

private:
    void OnWake() override;

    void OnImMaster(const EventInfo_B& isCreator);
    void OnMainTankAppeared();
    void OnTankKilled(const EventInfo_II& kill);
    void OnItemTakenTry(const EventInfo_II& touch);
    void OnDisconnect() { refresh.Stop(); }

    void SetChances();
    Routine CheckRoomBonuses(bool iAmCreator);
    void TopUpMapBonuses();
    void GenerateMapBonuses(int count);
    void CleanRoom(bool withDestroying);
    static void CashedThisBonus(std::string_view name);
    static void RecalcBonusValueForItem(BonusItem& item, int takerId);

    static inline Ref<BonusDispatcher> instance;

    std::vector<std::string> mapBonusNames;
    std::vector<int> mapBonusChances;
    Routine refresh;
};
