/*
 * Builds, trims, tests and logs layer masks. Names become numbers through Layers::Find, and
 * LayerBit turns the numbers into bits, so the functions agree on how a layer is placed in a mask.
 */
#include "game/core/tools/LayerTools.h"

#include "engine/base/Text.h"
#include "engine/scene/Layers.h"
#include "game/core/tools/MiscTools.h"

namespace MiscToolsCommon {

int GetLayerMask(const std::vector<std::string>& layerNames)
{
    int mask = 0;
    for (const std::string& name : layerNames)
        mask |= LayerBit(Layers::Find(name));
    return mask;
}

int ExcludeLayersFromMask(int mask, const std::vector<std::string>& layerNames)
{
    // An unknown name clears bit 31 here, since GetLayerMask sets it.
    return mask & ~GetLayerMask(layerNames);
}

int ExcludeLayerFromMask(int mask, int layer)
{
    // Mask 14 without layer 1 is 14 & ~2 = 12.
    return mask & ~LayerBit(layer);
}

bool CheckIfLayerInMask(int mask, int layer)
{
    // Compared with 0 for inequality, because bit 31 makes the result negative.
    return (mask & LayerBit(layer)) != 0;
}

void ChangeLayersRecursively(const Ref<SceneObject>& root, std::string_view layerName)
{
    MiscTools::ChangeLayersRecursively(root, Layers::Find(layerName));
}

void ShowMaskLayers(std::string_view maskName, int mask)
{
    std::vector<std::string> layers;
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        // Layers come out in ascending order of their numbers.
        if (CheckIfLayerInMask(mask, layer))
            layers.push_back(fmt::format("{0}({1})", Layers::Name(layer), layer));
    }
    Logger::Info(fmt::format("Mask '{0}': {1}", maskName, Text::Join(layers, ", ")));
}

} // namespace MiscToolsCommon
