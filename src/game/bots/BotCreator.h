#pragma once

#include "game/Engine.h"
#include "game/bots/BotBehaviours.h"
#include "game/shop/units/UserVehicle.h"

#include <map>
#include <memory>
#include <vector>

class BotNames;
class MatchMaker;
class TankData;
class VehicleController;

/// Builds one bot on the master: its soldier, equipment, record and room object.
class BotCreator {
public:
    /// The places in the creation data of a bot's object.
    enum CreationItem { RECORD, KIND, LEAVE_TIME };

    using Groups = std::map<int, std::vector<std::shared_ptr<VehicleInfo>>>;

    BotCreator(MatchMaker& matchMaker, UserVehicle::Factory& factory, BotNames& names, bool isTutorial)
        : matchMaker(matchMaker), factory(factory), names(names), isTutorial(isTutorial)
    {
    }

    /// None, with an error in the log, if there is no soldier or no template for it.
    Ref<VehicleController> CreateBot(BotBehaviours botBehaviour, bool randomEquipment);

    /// 0 without players.
    static int GetAveragePlayerLevel();

    /// The group that serves a room's level: the nearest that has a unit, the lower of two. `groups` is not empty.
    static int NearestGroup(const Groups& groups, int roomLevel);

private:
    static Groups LoadTankInfo();
    std::shared_ptr<VehicleInfo> ChooseUnit() const;
    std::shared_ptr<TankData> MakeRecord(const std::shared_ptr<VehicleInfo>& unit, BotBehaviours kind,
                                         bool randomEquipment);
    void GiveModuleForBot(const UserVehicle& vehicle, UnitParameters& table, ModuleType type, BotBehaviours kind) const;
    double DrawLeaveTime() const;

    MatchMaker& matchMaker;
    UserVehicle::Factory& factory;
    BotNames& names;
    bool isTutorial;
};
