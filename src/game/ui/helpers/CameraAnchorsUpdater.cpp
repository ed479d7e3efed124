/*
 * Updates each screen anchor that the search finds from its object down; on waking it takes in the
 * inactive ones, so hidden parts are placed too.
 */
#include "game/ui/helpers/CameraAnchorsUpdater.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScreenAnchor.h"

REGISTER_COMPONENT(CameraAnchorsUpdater);

void CameraAnchorsUpdater::ForceUpdateTransform(bool includeInactive)
{
    const Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
    for (const Ref<ScreenAnchor>& anchor : Object().GetAllInChildren<ScreenAnchor>(search))
        anchor->UpdateNow();
}
