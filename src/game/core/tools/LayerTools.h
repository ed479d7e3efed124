#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

/// Layer masks by name and number. `MiscTools` has them by `Layer::Key`.
namespace MiscToolsCommon {

/// A name that is no layer sets bit 31, which no layer has.
int GetLayerMask(const std::vector<std::string>& layerNames);
int ExcludeLayersFromMask(int mask, const std::vector<std::string>& layerNames);
int ExcludeLayerFromMask(int mask, int layer);
bool CheckIfLayerInMask(int mask, int layer);
void ChangeLayersRecursively(const Ref<SceneObject>& root, std::string_view layerName);
void ShowMaskLayers(std::string_view maskName, int mask);

constexpr int LayerBit(int layer)
{
    return 1 << (layer & 31);
}

} // namespace MiscToolsCommon
