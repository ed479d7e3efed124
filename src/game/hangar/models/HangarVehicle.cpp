/*
 * Reads a unit's id and name out of its object's name and finds the parts of its geometry. The
 * geometry comes and goes with the slot, so each lookup may give none, and the body lookups build
 * on one another: mesh from renderer, renderer from body.
 */
#include "game/hangar/models/HangarVehicle.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/logging/DT.h"
#include "game/core/tools/HierarchyTools.h"
#include "game/startup/GameData.h"
#include "game/units/kits/IKHangarController.h"

#include <algorithm>

REGISTER_COMPONENT(HangarVehicle);
REGISTER_COMPONENT(HangarVehiclePrefab);

int HangarVehicle::IdFromObjectName() const
{
    // Reading stops at the first character that is not a digit, so "12_Soldier_Fox" gives 12.
    return std::stoi(Object().Name());
}

std::string HangarVehicle::TechnicalName() const
{
    if (!GameData::IsGame(Game::Halvering | Game::Lumbrook | Game::Tarvik2))
        return "";

    const std::string& name = Object().Name();
    // Two underscores make three groups, and the last one is the name: "12_Soldier_Fox" gives
    // "Fox".
    if (std::ranges::count(name, '_') == 2)
        return name.substr(name.rfind('_') + 1);
    DT::LogError(this, "Wrong template name <{0}>! The name must have 3 groups, separated by '_' ", name);
    return "";
}

Ref<IKHangarController> HangarVehicle::IKHangarController()
{
    // A miss is not remembered, so the search is repeated until the geometry is there.
    if (!ikHangarController)
        ikHangarController = Object().GetInChildren<::IKHangarController>(Search::IncludeInactive);
    return ikHangarController;
}

Ref<SceneObject> HangarVehicle::WeaponWrapper()
{
    if (!weaponWrapper)
        weaponWrapper = MiscToolsCommon::FindInHierarhy(&Object(), "WeaponWrapper");
    return weaponWrapper;
}

Ref<SceneObject> HangarVehicle::Body() const
{
    const Ref<SceneObject> body = Object().Find("Body");
    // Templates without a "Body" are searched for a "Mesh" instead.
    return body ? body : Object().Find("Mesh");
}

Ref<MeshRenderer> HangarVehicle::BodyRenderer() const
{
    const Ref<SceneObject> body = Body();
    return body ? body->GetInChildren<MeshRenderer>(Search::IncludeInactive) : nullptr;
}

std::shared_ptr<Mesh> HangarVehicle::BodyMesh() const
{
    const Ref<MeshRenderer> renderer = BodyRenderer();
    return renderer ? renderer->SharedMesh() : nullptr;
}

void HangarVehiclePrefab::Describe(Fields& field)
{
    field("longestMesh", longestMesh);
}
