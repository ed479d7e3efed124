#pragma once

namespace Tanks::Models {
struct Player;
}

/// Whether the own squad's captain may invite a player of the chat, and the invitation.
namespace ChatSquadInvite {

/// The captain of a squad with room, in a realtime room, a player not yet in it nor invited within the last 10 s, and
/// at the squad's level.
bool CanInvite(const Tanks::Models::Player& player);
void Invite(const Tanks::Models::Player& player);

} // namespace ChatSquadInvite
