#include "app/script/Vocabulary.h"
#include "game/battle_ui/chat/BattleChatCommands.h"

using namespace app;

namespace {

/// What the HUD's button does, whether or not it has cooled down.
const StepDefinition OPEN_COMMANDS("open-commands", [](ScriptLine&) {
    return Do([] { BattleChatCommands::Instance()->OpenChatCommands(); });
});

} // namespace
