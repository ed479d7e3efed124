#pragma once

#include "game/Engine.h"

#include <string>

class VehicleController;
struct EventInfo_II;

/// Turns the kills of a battle into deaths, frags, experience, assists and revenge. Every client hears every kill,
/// and credits the units that it owns: the player's, and on the master the bots.
class BattleKills : public Tracked {
public:
    BattleKills();

    int LastOffender() const { return lastOffender; }

private:
    /// What is kept of a victim, who may be gone by the time the kill is credited.
    struct Victim {
        int playerId;
        std::string name;
    };

    void OnVehicleKilled(const EventInfo_II& kill);
    void MyTankRespawned() { countKilledEnemies = 0; }

    void OnMySideVictim(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker);
    void OnMySideAttacker(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker);
    Routine OnMySideAtk(Ref<VehicleController> attacker, Victim victim, int experience);
    void AnnounceKill(const Victim& victim);
    Routine ShowExtrakillMessage();

    static bool AssistKillOn();
    static void CalculateAssistKill(const Ref<VehicleController>& victim, const Ref<VehicleController>& attacker);
    static void OnMySideAssistAttacker(const Ref<VehicleController>& victim, const Ref<VehicleController>& helper,
                                       int damage);
    static void OnMySideAssistAtk(const Ref<VehicleController>& helper, const Ref<VehicleController>& victim,
                                  float experience);

    int lastOffender = 0;
    int countKilledEnemies = 0; ///< Since the player's last respawn.
};
