// Soldiers without the rest of a battle: no clock, no interface and no spawn points. A script is at the controls.

#include "app/script/Vocabulary.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Scenes.h"
#include "game/battle/BattleController.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/cameras/HumanCameraLBK.h"
#include "game/core/events/Dispatcher.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/units/consumables/BattleConsumable.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/devices/BattleItem.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/FirearmsController.h"

using namespace app;

namespace {

// The consumables, as the shipped options have them.
constexpr int GRENADE = 1;
constexpr int LANDMINE = 5;

struct Controls {
    Vector2 axes;
    Vector2 look; ///< To the right and up, in degrees.
    bool trigger = false;
} controls;

class DrillSoldier final : public SoldierController {
    float XAxisControl() const override { return controls.axes.x; }
    float YAxisControl() const override { return controls.axes.y; }
    bool FirePrimaryBtn() const override { return controls.trigger; }
    bool PunchBtn() const override { return false; }
};

Ref<SoldierController> FindSoldier(bool own)
{
    for (const Ref<SoldierController>& soldier : Scenes::FindAll<SoldierController>()) {
        if (soldier->IsMain() == own)
            return soldier;
    }
    return nullptr;
}

class DrillBattle final : public BattleController {
    void OnWake() override
    {
        instance = this;
        FindLayers();
        FillWeaponsDict();
    }
    void OnUpdate() override {}
};

/// Looks over the own soldier's shoulder, wherever the scene's camera is.
class DrillEye final : public HumanCameraLBK {
    void OnStart() override {}
    void OnWake() override
    {
        instance = this;
        camTransform = &Object();
    }
    void OnLateUpdate() override
    {
        const Quaternion rotation = Euler(-controls.look.y, controls.look.x, 0);
        if (!soldier)
            soldier = FindSoldier(true);
        if (soldier)
            Object().SetPose(soldier->Object().Position() + rotation * Vector3(0.55f, 1.75f, -2.4f), rotation);
    }

    Ref<SoldierController> soldier;
};

class DrillMine final : public Component {
    void OnWake() override { Dispatcher::Subscribe(EventId::DestroyThisObject, BIND(OnShot)); }
    void OnShot(const EventInfo_II& shot)
    {
        if (shot.int1 != NetworkedObject::Of(*this)->ViewId())
            return;
        Logger::Info(fmt::format("mine shot by {}", shot.int2));
        NetworkedObject::Of(*this)->DestroyEverywhere();
    }
};

/// A turret of the player who placed it, which only tells what hits it.
class DrillTurret final : public BaseTurret {
    void OnWake() override
    {
        networkView = NetworkedObject::Of(*this);
        bodyCollider = Object().Get<Collider>();
        ownerId = ItemAt(networkView->CreationData(), 0).As<int>();
        armor = maxArmor;
        BattleController::allTurrets.Set(ID(), this);
        Dispatcher::Subscribe(EventId::ShellHit, BIND(OnHit));
    }
    /// It is no consumable's: it neither lapses nor settles on the ground.
    void OnNetworkCreated(const NetworkCreation&) override {}
    void OnDestroy() override { BattleController::allTurrets.Remove(ID()); }
    Vector3 AimPoint() const override { return Object().Position(); }
    Vector3 CritAimPoint() const override { return Object().Position(); }
    void PlayVictimHitEffect(Vector3, Vector3) override {}
    void OnHit(const EventInfo_IIIIV& hit)
    {
        if (hit.int1 != ID())
            return;
        Logger::Info(fmt::format("turret hit by {} for {}", hit.int3, hit.int2));
        networkView->DestroyEverywhere();
    }
};

REGISTER_COMPONENT(DrillMine);
REGISTER_COMPONENT(DrillTurret);
REGISTER_COMPONENT(DrillSoldier);
REGISTER_COMPONENT(DrillBattle);
REGISTER_COMPONENT(DrillEye);

void Enlist(Vector3 place)
{
    const auto record = std::make_shared<TankData>();
    record->profileId = ProfileInfo::Instance()->profileId;
    record->decalId = 3;
    record->armor = record->maxArmor = 500;
    record->attack = 100;
    record->speed = 30;
    record->rof = 600;
    record->magazine = 30;
    record->reloadTime = 2;
    NetworkedObject::Create("Samples/DrillSoldier", place, NO_ROTATION, {record});
}

float Measure(SoldierController& soldier, const std::string& what)
{
    const Vector3 position = soldier.Object().Position();
    const Ref<WeaponKit> weapon = soldier.GetWeaponKit();
    const OrderedMap<std::string, float> figures = {
        {"x", position.x},
        {"y", position.y},
        {"z", position.z},
        {"heading", DeltaAngle(0, soldier.Body()->EulerAngles().y)},
        {"speed", Length(WithY(soldier.Velocity(), 0))},
        {"armour", soldier.Armor()},
        {"wounds", soldier.MaxArmor() - soldier.Armor()},
        {"attack", soldier.Attack()},
        {"invulnerable", soldier.IsInvulnerable()},
        {"aimed", soldier.TargetAimed()},
        {"odometer", soldier.Odometer()},
        {"rounds", soldier.Firearms()->Counter()},
        {"visible", soldier.IsVisible()},
        {"weapon", weapon ? weapon->id : 0},
        {"weapon-height", weapon ? weapon->Object().Position().y - position.y : 0},
        {"aim-error", weapon ? Angle(weapon->Object().Forward(), soldier.CamSightPoint() - position) : 180},
        {"unit", soldier.vehicleInfo ? static_cast<float>(soldier.vehicleInfo->Id()) : 0},
    };
    const float* figure = figures.Find(what);
    return figure ? *figure : static_cast<float>(BattleStatisticsManager::BattleStats().GetOr(what));
}

Vector2 ReadPair(ScriptLine& line)
{
    return Vector2{line.Number("a number"), line.Number("another number")};
}

/// drill ground | axes X Y | look RIGHT UP | fire | cease | hurt DAMAGE [SHELL TYPE] | enlist X Z | respawn X Z |
/// kill-copy | side TEAM (as this client sees it) | mine X Z | turret X Z | landmine X Z (a real one, of this client's
/// soldier) | grenade (thrown by this client's soldier)
const StepDefinition DRILL("drill", [](ScriptLine& line) {
    const std::string action = line.Word("an action");
    if (action == "ground")
        return Do([] { Scenes::Load("DrillGround"); });
    if (action == "fire" || action == "cease")
        return Do([action] { controls.trigger = action == "fire"; });
    if (action == "kill-copy")
        return Do(
            [] { FindSoldier(false)->NetworkView()->Call(SendTo::All, "Death", FindSoldier(false)->PlayerId()); });
    if (action == "side") {
        return Do([team = ToInt(line.Number("the team"))] {
            GameData::SetMode(GameMode::Team);
            FindSoldier(true)->data->teamId = team;
        });
    }
    if (action == "grenade") {
        return Do([] {
            FindSoldier(true)->ThrowConsumableHandler(BattleConsumable::GRENADE_THROW, BattleConsumable::GRENADE,
                                                      OptionsValues::consumableInfos.GetOr(GRENADE));
        });
    }
    if (action == "hurt") {
        const int damage = ToInt(line.Number("the damage"));
        const int shellType = line.NextIsNumber() ? ToInt(line.Number("the shell type")) : 0;
        return Do([damage, shellType] {
            Dispatcher::Send(EventId::ShellHit,
                             EventInfo_IIIIV(FindSoldier(true)->PlayerId(), damage, 77, shellType, {}));
        });
    }

    const Vector2 pair = ReadPair(line);
    const Vector3 place(pair.x, 0.05f, pair.y);
    if (action == "enlist")
        return Do([place] { Enlist(place); });
    if (action == "mine")
        return Do([place] { NetworkedObject::Create("Samples/DrillMine", place, NO_ROTATION); });
    if (action == "turret") {
        return Do([place] {
            NetworkedObject::Create("Samples/DrillTurret", place, NO_ROTATION, {FindSoldier(true)->PlayerId()});
        });
    }
    if (action == "landmine") {
        return Do([place] {
            NetworkedObject::Create("Lumbrook/Landmine", place, NO_ROTATION,
                                    BattleItem::CreationData(FindSoldier(true)->PlayerId(), LANDMINE));
        });
    }
    if (action == "respawn") {
        return Do([place] {
            const Ref<SoldierController> soldier = FindSoldier(true);
            soldier->NetworkView()->Call(SendTo::All, "Respawn", place, NO_ROTATION, true, false, soldier->PlayerId());
        });
    }
    return Do([action, pair] { (action == "axes" ? controls.axes : controls.look) = pair; });
});

/// `soldier [copy] WHAT LEAST [MOST]`, where WHAT is a figure of `Measure` or a counter of the battle. The copy
/// is any other soldier; this also serves in a real battle.
const ConditionDefinition SOLDIER("soldier", [](ScriptLine& line) -> ScriptCondition {
    const bool own = !line.Accept("copy");
    const std::string what = line.Word("a figure");
    const float least = line.Number("its value");
    const float most = line.NextIsNumber() ? line.Number("its largest value") : least;
    return [=] {
        const Ref<SoldierController> soldier = FindSoldier(own);
        return soldier && Measure(*soldier, what) >= least && Measure(*soldier, what) <= most;
    };
});

const TreeAnnotation SOLDIER_FIGURES([](SceneObject& object) {
    std::string text;
    if (const Ref<SoldierController> soldier = object.Get<SoldierController>()) {
        for (const char* what : {"x", "y", "z", "heading", "speed", "armour", "rounds", "weapon-height", "aim-error"})
            text += fmt::format("{}={:.2f} ", what, Measure(*soldier, what));
    }
    return text;
});

} // namespace
