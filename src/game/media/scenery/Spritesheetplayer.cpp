/*
 * Chooses a cell by the time since the scene was loaded, and shows it through the texture's offset
 * and scale.
 */
#include "game/media/scenery/Spritesheetplayer.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(Spritesheetplayer);

void Spritesheetplayer::Describe(Fields& field)
{
    field("_uvTieX", uvTieX);
    field("_uvTieY", uvTieY);
    field("_fps", fps);
    field("Loop", loop);
}

void Spritesheetplayer::OnStart()
{
    myRenderer = Object().Get<MeshRenderer>();
    // OnUpdate relies on these checks: a count of 0 would make it divide by zero.
    if (!myRenderer || !myRenderer->SharedMaterial() || uvTieX < 1 || uvTieY < 1)
        SetEnabled(false);
}

void Spritesheetplayer::OnUpdate()
{
    const int cells = uvTieX * uvTieY;
    const int index = ToInt(Time::SinceSceneLoad() * fps) % cells;
    if (index == cells - 1 && !loop)
        return SetEnabled(false);
    // Leaves the material alone while the same cell is due.
    if (std::exchange(lastIndex, index) == index)
        return;

    const Vector2 size = 1.f / Vector2(uvTieX, uvTieY);
    const int column = index % uvTieX;
    const int row = index / uvTieX;
    const std::shared_ptr<Material> material = myRenderer->OwnMaterial();
    // The offset counts from the bottom, the rows from the top. With 4 columns and 2 rows, index 5
    // is column 1, row 1, at offset (0.25, 0).
    material->SetTextureOffset("_MainTex", {size.x * column, 1 - size.y - size.y * row});
    material->SetTextureScale("_MainTex", size);
}
