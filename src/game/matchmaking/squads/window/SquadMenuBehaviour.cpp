#include "game/matchmaking/squads/window/SquadMenuBehaviour.h"

#include "engine/content/Fields.h"
#include "game/matchmaking/squads/SquadFacade.h"

REGISTER_COMPONENT(SquadContextMenu);
REGISTER_COMPONENT(SquadMenuBehaviour);

void SquadMenuBehaviour::Describe(Fields& field)
{
    MenuBehaviour::Describe(field);
    field.Method(BIND(OnKickButton));
    field.Method(BIND(ShowPlayerInfo));
}

void SquadMenuBehaviour::ShowContextMenu(SquadMember member)
{
    for (const char* item : {"KickButton", "ProfileInfoButton", "AddFriendButton", "RemoveFriendButton"})
        contextMenu->HideMenuItem(item);
    contextMenu->ShowMenuItem("ProfileInfoButton");
    if (member && SquadFacade::IsCaptain() && *member != *SquadFacade::MyPlayer())
        contextMenu->ShowMenuItem("KickButton");

    selectedPlayer = std::move(member);
    MenuBehaviour::ShowContextMenu();
}

void SquadMenuBehaviour::OnKickButton()
{
    SquadFacade::KickPlayer(*selectedPlayer);
    contextMenu->HideContextMenu();
}

void SquadMenuBehaviour::ShowPlayerInfo()
{
    contextMenu->HideContextMenu();
}
