#pragma once

#include <string>

// The signals of the project's signal bus.

/// The hangar's pager has switched pages.
struct PageChangedSignal {
    std::string prevPage;
    std::string curPage;
};

/// The game server no longer takes reports of the running battle.
struct SignalResponseBattleClosed {};

/// The player has picked a game server from the list.
struct ServerChoosedSignal {};

/// The server has accepted a new nickname.
struct NickNameChangedSignal {};

/// The player has chosen a first nickname, or put that off.
struct EnterNickNameTutorialCompletedSignal {
    bool nickNameEntered = false;
};
