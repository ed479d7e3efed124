// Soldiers without the rest of a battle: no clock, no interface and no spawn points. A script is at the controls.

#include "app/script/Vocabulary.h"
#include "engine/content/Fields.h"
#include "engine/value/Json.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Scenes.h"
#include "game/battle/BattleController.h"
#include "game/battle/controller/BattleEffects.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/cameras/HumanCameraLBK.h"
#include "game/battle_ui/controls/buttons/PunchButton.h"
#include "game/core/events/Dispatcher.h"
#include "game/matchmaking/MatchMaker.h"
#include "game/media/pools/PoolObject.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/units/consumables/BattleConsumable.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/devices/BattleItem.h"
#include "game/units/devices/Grenade.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/FirearmsController.h"
#include <limits>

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
        effects = std::make_unique<BattleEffects>();
    }
    void OnUpdate() override {}

    /// Medkits heal through the battle's road of effects.
    std::unique_ptr<BattleEffects> effects;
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

void Enlist(Vector3 place, int armour)
{
    const auto record = std::make_shared<TankData>();
    record->profileId = ProfileInfo::Instance()->profileId;
    record->decalId = 3;
    record->armor = record->maxArmor = armour;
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
        {"reloading", soldier.Firearms()->ReloadingState()},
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

/// Gives the own soldier COUNT of a consumable of the catalogue, as a battle does; with a SHARE, the first effect of
/// a medkit's record heals that share instead.
void Stock(int id, int count, std::optional<float> share)
{
    std::shared_ptr<ConsumableInfo> info = GameData::consumableInfos.GetOr(id);
    if (!info)
        throw ScriptError(fmt::format("the catalogue has no consumable {}", id));
    if (share && info->effects && !info->effects->empty()) {
        info = std::make_shared<ConsumableInfo>(*info);
        const Value heal =
            Json::Parse(fmt::format(R"({{"parameter": "Armor", "modifier": "Product", "value": {}}})", *share)).value();
        info->effects->front() = VehicleEffect(heal, BonusType::Consumable, id);
        info->effects->front().SetDuration(info->duration);
        GameData::consumableInfos.Set(id, info);
    }
    BattleController::battleInventory.Set(id, count);
    FindSoldier(true)->InitConsumables(BattleController::battleInventory);
}

/// Where the explosions that are showing now stand.
std::vector<Vector3> Blasts()
{
    std::vector<Vector3> places;
    for (const Ref<PoolObject>& effect : Scenes::FindAll<PoolObject>()) {
        const Ref<SceneObject> pool = effect->Object().Parent();
        if (pool && pool->Name().find("Explosion") != std::string::npos)
            places.push_back(effect->Object().Position());
    }
    return places;
}

/// drill ground | axes X Y | look RIGHT UP | fire | cease | hurt DAMAGE [SHELL TYPE] | enlist X Z [ARMOUR] |
/// respawn X Z | kill-copy | side TEAM (as this client sees it) | mine X Z | turret X Z | landmine X Z (a real one, of
/// this client's soldier) | grenade (thrown by this client's soldier, as its consumable would) | stock ID COUNT [SHARE]
/// | use ID (as the button does; logs "used ID" or "refused ID") | punch (as the button does) | blast (logs "blast at X
/// Y Z" for each explosion showing)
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
    if (action == "stock") {
        const int id = ToInt(line.Number("a consumable's id"));
        const int count = ToInt(line.Number("its count"));
        std::optional<float> share;
        if (line.NextIsNumber())
            share = line.Number("a share");
        return Do([id, count, share] { Stock(id, count, share); });
    }
    if (action == "use") {
        return Do([id = ToInt(line.Number("a consumable's id"))] {
            const bool used = FindSoldier(true)->UseConsumable(id);
            Logger::Info(fmt::format("{} {}", used ? "used" : "refused", id));
        });
    }
    if (action == "blast") {
        return Do([] {
            for (const Vector3& at : Blasts())
                Logger::Info(fmt::format("blast at {:.3f} {:.3f} {:.3f}", at.x, at.y, at.z));
        });
    }
    if (action == "punch") {
        return Do([] {
            PunchButton::IsPunchReady = true;
            Dispatcher::Send(EventId::OnPunchActivated, EventInfo_I(FindSoldier(true)->PlayerId()));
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
    if (action == "enlist") {
        const int armour = line.NextIsNumber() ? ToInt(line.Number("the armour")) : 500;
        return Do([place, armour] { Enlist(place, armour); });
    }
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

/// `grenade WHAT LEAST [MOST]`, where WHAT is x, y, z or speed (of the pose that this client shows) of the grenade in
/// play, thrown or in the hand.
const ConditionDefinition GRENADE_IN_PLAY("grenade", [](ScriptLine& line) -> ScriptCondition {
    const std::string what = line.Word("x, y, z or speed");
    const float least = line.Number("its value");
    const float most = line.NextIsNumber() ? line.Number("its largest value") : least;
    struct Seen {
        Vector3 position;
        float time = -1;
        float speed = std::numeric_limits<float>::infinity(); ///< Until it has been seen twice.
    };
    return [=, seen = std::make_shared<Seen>()] {
        const std::vector<Ref<Grenade>> grenades = Scenes::FindAll<Grenade>();
        if (grenades.empty())
            return false;
        const Vector3 position = grenades.front()->Object().Position();
        if (seen->time >= 0 && Time::Now() > seen->time)
            seen->speed = Distance(position, seen->position) / (Time::Now() - seen->time);
        seen->position = position;
        seen->time = Time::Now();
        const float figure = what == "x"   ? position.x
                             : what == "y" ? position.y
                             : what == "z" ? position.z
                                           : seen->speed;
        return figure >= least && figure <= most;
    };
});

/// `blast X Z RADIUS`: an explosion is showing there, on the ground. `blast here RADIUS`: around the player's own
/// soldier, wherever he stands then.
const ConditionDefinition BLAST("blast", [](ScriptLine& line) -> ScriptCondition {
    const std::optional<Vector2> place = line.Accept("here") ? std::nullopt : std::optional(ReadPair(line));
    return [place, radius = line.Number("a radius")] {
        Vector2 centre;
        if (place) {
            centre = *place;
        } else if (const Ref<SoldierController> own = FindSoldier(true)) {
            centre = Vector2(own->Object().Position().x, own->Object().Position().z);
        } else {
            throw ScriptError("the player has no soldier");
        }
        return std::ranges::any_of(Blasts(), [&](const Vector3& at) {
            return std::abs(at.y) < radius && Distance(Vector2(at.x, at.z), centre) <= radius;
        });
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
