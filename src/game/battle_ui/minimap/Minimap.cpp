/*
 * Keeps one icon per player or turret id and converts world positions and directions into those of
 * the map picture. Events show, hide or remove icons: a hidden one stays in `items` for reuse, a
 * removed one is destroyed and copied afresh if needed. OnStart finds the two corner objects and
 * works out the scale, so PointOnMap and HeadingOnMap may be called only once IsMeasured() is
 * true.
 */
#include "game/battle_ui/minimap/Minimap.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/minimap/MinimapIcon.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"

#include <cmath>

REGISTER_COMPONENT(Minimap);

namespace {

constexpr float GRADIENT_HEIGHT_WITHOUT_SCORES = 319;

} // namespace

void Minimap::Construct(Ref<IMessageBrokerGlobal> broker)
{
    // WriteScores is also bound to a dispatcher event in OnWake. It reads the current totals from
    // ScoreCounter, so a second call for the same change just writes the same text.
    broker->Receive<TeamScoreChangedMessage>().Subscribe(BIND(WriteScores));
}

void Minimap::Describe(Fields& field)
{
    field.Required("itemsParent", itemsParent);
    field.Required("itemTankPrefab", itemTankPrefab);
    field.Required("itemPrefab", itemPrefab);
    field.Required("sprMap", sprMap);
    field("ourTeamCount", ourTeamCount);
    field("enemyTeamCount", enemyTeamCount);
    field("battleCountGO", battleCountGO);
    field("sprMinimapGradient", sprMinimapGradient);
    field.Required("wrapper", wrapper);
}

void Minimap::OnWake()
{
    instance = this;
    Dispatcher::Subscribe(EventId::ShowEnemy, BIND(OnShowEnemy));
    Dispatcher::Subscribe(EventId::HideEnemy, BIND(OnHideEnemy));
    Dispatcher::Subscribe(EventId::TurretKilled, BIND(OnTurretKilled));
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnStatTableChangeVisibility));
    if (ourTeamCount && enemyTeamCount)
        Dispatcher::Subscribe(EventId::TeamScoreChanged, BIND(WriteScores));
    if (itemTankPrefab->chatMessageWrapper)
        Dispatcher::Subscribe(EventId::BattleChatCommand, BIND(OnBattleChatCommand));
}

void Minimap::OnStart()
{
    WriteScores();
    if (GameData::IsMode(GameMode::Deathmatch)) {
        if (battleCountGO)
            battleCountGO->SetActive(false);
        if (sprMinimapGradient)
            sprMinimapGradient->SetHeight(GRADIENT_HEIGHT_WITHOUT_SCORES);
    }

    realMapCornerBL = Scenes::Find("MapCornerBL");
    realMapCornerTR = Scenes::Find("MapCornerTR");
    if (!IsMeasured()) {
        Logger::Error("Cant find corner objects for minimap. Disabling it...");
        Object().SetActive(false);
        return;
    }

    // The top right corner's local position is taken as the extent of the whole map, so its
    // parent's origin has to lie at the opposite corner. A picture of 300 by 300 over an extent of
    // 600 by 600 gives 0.5 units to the metre.
    const Vector3 extent = realMapCornerTR->LocalPosition();
    scaleKoef = glm::abs(sprMap->Size() / Vector2(extent.x, extent.z));

    const Vector2 size = sprMap->Size();
    sprMap->SetTexture(
        Resources::Load<Texture>(fmt::format("{}/Minimap/minimap_{}", GameData::CurInterface(), Scenes::ActiveName())));
    // Puts back the size from which scaleKoef was computed, so that points still fit the picture
    // whatever the texture's own size.
    sprMap->SetSize(size);
    sprMap->Object().SetActive(true);
}

Vector2 Minimap::PointOnMap(Vector3 point) const
{
    // Height is ignored, and both results are zero or less. With the corner at x 600, z 600 and a
    // scale of 0.5, a point at x 200, z 500 is offset by 400 and 100 and lands at (-200, -50).
    // Points must not lie beyond the corner, as the absolute value would mirror them back inside.
    const Vector3 offset = realMapCornerTR->Position() - point;
    return -scaleKoef * glm::abs(Vector2(offset.x, offset.z));
}

float Minimap::HeadingOnMap(Vector3 direction) const
{
    // Dropping the height keeps a slope from affecting the angle, and the corner's own axes allow
    // for a rotated map. Local +x gives 0 degrees and +z gives 90. A vertical direction leaves
    // nothing to normalise.
    const Vector3 local = realMapCornerBL->DirectionToLocal(Normalized(WithY(direction, 0)));
    return glm::degrees(std::atan2(local.z, local.x));
}

void Minimap::WriteScores()
{
    if (ourTeamCount)
        ourTeamCount->SetText(Format("{0}", ScoreCounter::FriendTeamScore()));
    if (enemyTeamCount)
        enemyTeamCount->SetText(Format("{0}", ScoreCounter::EnemyTeamScore()));
}

Ref<MinimapIcon> Minimap::ActivateIcon(int id, const MinimapIcon& prefab)
{
    // A reference into the map, so the copy made below is stored under the id. For an icon that
    // already exists, `prefab` is ignored.
    Ref<MinimapIcon>& icon = items[id];
    if (!icon) {
        icon = prefab.Object().Copy({.parent = itemsParent})->Get<MinimapIcon>();
        icon->Object().SetLocalPosition(Vector3(0));
    }
    icon->Object().SetActive(true);
    return icon;
}

void Minimap::ShowIcon(int playerId)
{
    if (BattleController::FindVehicle(playerId)) {
        ActivateIcon(playerId, *itemTankPrefab);
        // ActivateIcon returns the base type, so the icon is fetched again as a MinimapTankIcon,
        // whose Setup takes the player id.
        GetItem(playerId)->Setup(playerId);
    } else if (BattleController::allTurrets.Contains(playerId)) {
        ShowTurretIcon(playerId);
    } else {
        // The statistics serve only to name the player in the log; without a record, the id is
        // printed.
        const PlayerStats* statistics = BattleController::GameStat();
        const std::shared_ptr<PlayerStat> record = statistics ? statistics->GetOr(playerId) : nullptr;
        Logger::Error(fmt::format("CreateIcon. Player {} was not found in BattleController.allVehicles!",
                                  record ? record->playerName : std::to_string(playerId)));
    }
}

void Minimap::ShowTurretIcon(int turretId)
{
    if (const Ref<BaseTurret> turret = BattleController::allTurrets.GetOr(turretId))
        ActivateIcon(turretId, *itemPrefab)->Setup(turret);
    else
        Logger::Info("Turret not found!");
}

void Minimap::HideIcon(int id, bool remove)
{
    const Ref<MinimapIcon> icon = items.GetOr(id);
    if (!icon || id == BattleController::MyPlayerId())
        return;

    if (remove) {
        icon->Object().Destroy();
        items.Remove(id);
    } else {
        icon->Object().SetActive(false);
    }
}

Ref<MinimapTankIcon> Minimap::GetItem(int playerId) const
{
    const Ref<MinimapIcon> icon = items.GetOr(playerId);
    return icon ? icon->Object().Get<MinimapTankIcon>() : nullptr;
}

void Minimap::OnShowEnemy(const EventInfo_I& enemy)
{
    ShowIcon(enemy.int1);
}

void Minimap::OnHideEnemy(const EventInfo_I& enemy)
{
    HideIcon(enemy.int1, false);
}

void Minimap::OnTurretKilled(const EventInfo_I& turret)
{
    HideIcon(turret.int1, true);
}

void Minimap::OnStatTableChangeVisibility(const EventInfo_B& visible)
{
    wrapper->SetActive(!visible.bool1);
}

void Minimap::OnBattleChatCommand(const EventInfo_U& command)
{
    const auto data = BattleChatPanelItemData::OfCommand(command);
    // An enemy whose icon OnHideEnemy has switched off shows no message.
    if (const Ref<MinimapTankIcon> icon = GetItem(data.photonPlayerId); icon && icon->Object().IsActiveInScene())
        icon->SetupChatMessage(data);
}
