#include "game/social/menus/ScoresMenuBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/widgets/LayoutRect.h"

void ScoresMenuBehaviour::Describe(Fields& field)
{
    MenuBehaviour::Describe(field);
    field("scoresScrollAreaUILayout", scoresScrollAreaUILayout);
}
