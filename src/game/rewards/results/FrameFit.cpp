#include "game/rewards/results/FrameFit.h"

#include "engine/widgets/Sizable.h"
#include "game/ui/layout/Placing.h"

void FitFrameToRows(SceneObject& frame, const SceneObject& rows, int rowCount, float interval)
{
    // Below the middle of the last row: half a row, then the frame's own margin.
    constexpr float BOTTOM_MARGIN = 16;
    const std::optional<Rect> area = AreaOf(frame);
    if (!area || rowCount < 1)
        return;

    const float top = area->Max().y;
    const float lastRow = rows.LocalPosition().y - interval * static_cast<float>(rowCount - 1);
    StretchObject(frame, std::nullopt, top - lastRow + interval / 2 + BOTTOM_MARGIN);
    if (const std::optional<Rect> fitted = AreaOf(frame))
        Placing::Shift(frame, Placing::Y, top - fitted->Max().y);
}
