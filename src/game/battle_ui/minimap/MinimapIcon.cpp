/*
 * Keeps an icon's picture over the map position of the scene object it follows. Both Setup methods
 * end in Follow, which picks the picture and layer and places the icon at once; OnUpdate then
 * moves it. The unit's version adds a chat mark that expires and, for the player's own unit, a
 * turn with the aim.
 */
#include "game/battle_ui/minimap/MinimapIcon.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/minimap/Minimap.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"

REGISTER_COMPONENT(MinimapIcon);
REGISTER_COMPONENT(MinimapTankIcon);

namespace {

constexpr int OWN_ORDER = 12;
constexpr int OTHERS_ORDER = 11;

} // namespace

void MinimapIcon::Describe(Fields& field)
{
    field.Required("image", image);
    field.Required("radar", radar);
    field("chatMessageWrapper", chatMessageWrapper);
}

void MinimapIcon::Setup(const Ref<BaseTurret>& turret)
{
    const bool isFriendly =
        turret->OwnerID() == BattleController::MyPlayerId() || turret->IsFriend(BattleController::MyVehicle());
    // The last argument is false even for the player's own turret, so it shows no radar and sorts
    // with the others.
    Follow(turret->Object(), isFriendly, false);
}

void MinimapIcon::Follow(SceneObject& target, bool isFriendly, bool isOwn)
{
    targetTransform = &target;
    radar->SetActive(isOwn);
    image->SetPicture(isFriendly ? "minimap_me" : "minimap_enemy");
    image->SetSortingOrder(isOwn ? OWN_ORDER : OTHERS_ORDER);
    // Named with its class so that a MinimapTankIcon runs only this placement here, not its own
    // OnUpdate with the chat and weapon checks.
    MinimapIcon::OnUpdate();
}

void MinimapIcon::OnUpdate()
{
    const Ref<Minimap> map = Minimap::Instance();
    // Until the map is measured the icon stays where it is; its z is kept when it moves.
    if (targetTransform && BattleController::MyVehicle() && map && map->IsMeasured())
        image->Object().SetLocalPosition(
            {map->PointOnMap(targetTransform->Position()), image->Object().LocalPosition().z});
}

void MinimapTankIcon::Setup(int playerId)
{
    player = BattleController::FindVehicle(playerId);
    // An icon set up again for another player must not keep the last one's message.
    chatMessageData.reset();
    if (chatMessageWrapper)
        chatMessageWrapper->SetActive(false);

    const bool isOwn = playerId == BattleController::MyPlayerId() || player->IsMain();
    Object().SetName(player->PlayerName());
    Follow(player->Object(), isOwn || StaticContainer::AreFriends(BattleController::MyVehicle(), player), isOwn);
}

void MinimapTankIcon::SetupChatMessage(const BattleChatPanelItemData& data)
{
    if (!player)
        return;

    chatMessageData = data;
    chatMessageWrapper->SetActive(true);
}

void MinimapTankIcon::OnUpdate()
{
    // Expiry comes before the early return below, so a message ends even while the player has no
    // unit.
    if (chatMessageData && !chatMessageData->IsLive()) {
        chatMessageData.reset();
        chatMessageWrapper->SetActive(false);
    }

    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me || !me->GetWeaponKit())
        return;

    MinimapIcon::OnUpdate();
    if (player == me)
        TurnWithAim();
}

void MinimapTankIcon::TurnWithAim() const
{
    const Vector3 aim = GameData::CurInterface() == Interface::Lumbrook
                            ? player->CamSightPoint() - player->WeaponPosition()
                            : player->WeaponForward();
    if (const Ref<Minimap> map = Minimap::Instance(); map && map->IsMeasured())
        image->Object().SetLocalRotation(AngleAxis(map->HeadingOnMap(aim), Axis::FORWARD));
}
