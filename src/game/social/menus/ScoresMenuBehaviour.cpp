#include "game/social/menus/ScoresMenuBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "game/rewards/scores/ScoresController.h"

void ScoresMenuBehaviour::Describe(Fields& field)
{
    MenuBehaviour::Describe(field);
    field("scoresScrollAreaUILayout", scoresScrollAreaUILayout);
}

void ScoresMenuBehaviour::OnWake()
{
    MenuBehaviour::OnWake();
    if (scoresScrollAreaUILayout)
        return;
    const Ref<ScoresController> scores = ScoresController::Instance();
    if (scores && scores->ScrollableArea())
        scoresScrollAreaUILayout = scores->ScrollableArea()->Object().Get<LayoutRect>();
}
