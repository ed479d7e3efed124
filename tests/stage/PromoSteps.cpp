// A condition on the tiles of the more-games page.

#include "app/script/ScriptLine.h"
#include "app/script/Vocabulary.h"
#include "engine/scene/Scenes.h"
#include "game/services/offers/GamePromoButton.h"

using namespace app;
using namespace engine;

namespace {

/// `tiles N`: the page shows so many tiles of games.
const ConditionDefinition TILES("tiles", [](ScriptLine& line) -> ScriptCondition {
    const int count = static_cast<int>(line.Number("the number of tiles"));
    return [count] { return std::ssize(Scenes::FindAll<GamePromoButton>()) == count; };
});

} // namespace
