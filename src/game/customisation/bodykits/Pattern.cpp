/*
 * Makes a camouflage from its scene component and supplies its mask and scale. The constructor
 * only works out the texture's path; `TextureMask` loads the texture when first asked and keeps it
 * until `UnloadTextureMask`, after which the next call loads it again.
 */
#include "game/customisation/bodykits/Pattern.h"

#include "engine/base/Format.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "game/battle/GameManager.h"
#include "game/core/logging/Log.h"
#include "game/customisation/bodykits/PatternInEditor.h"
#include "game/startup/GameData.h"

namespace {

std::string MaskPath(std::string_view textureName)
{
    return Format("{0}/Camouflages/{1}", GameManager::CurrentResourcesFolder(), textureName);
}

} // namespace

Pattern::Pattern(const PatternInEditor& source)
    : Bodykit(source), maskPropertyKey(source.maskPropertyKey), scale(source.scale)
{
    // If a key occurs twice, the first entry stays.
    for (const auto& [propertyKey, color] : source.colors)
        colors.TryAdd(propertyKey, color);
    for (const auto& [unitId, unitScale] : source.scales)
        scalesByUnit.TryAdd(unitId, unitScale);

    // Without a name the path stays empty, which keeps `TextureMask` from trying to load anything.
    if (source.textureMask.empty())
        Log::Error(Format("Texture mask of pattern {0} is NULL!", source.Object().Name()), &source);
    else
        texturePath = MaskPath(source.textureMask);
    LoadUnblockedFlag(PREFS_DECAL_PREFIX);
}

std::shared_ptr<Texture> Pattern::TextureMask()
{
    // A failed load is not remembered, so each further call tries and logs again.
    if (!textureMask && !texturePath.empty())
        textureMask = Resources::Load<Texture>(texturePath);
    if (!textureMask)
        Log::Error(fmt::format("The mask of pattern {} is not in {}", id, MaskPath("")));
    return textureMask;
}

Vector2 Pattern::GetScale(int unitId) const
{
    // The scales by unit count in these two games alone; there, a unit without an entry takes the
    // common scale.
    return GameData::IsGame(Game::Halvering | Game::Lumbrook) ? scalesByUnit.GetOr(unitId, scale) : scale;
}
