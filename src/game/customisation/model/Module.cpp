/*
 * Reads a module type and level from a part's object name, compares that level with the player's
 * upgrades, and swaps the part's material for an outlined one and back. The first SetOutline(true)
 * makes and caches the outlined material; until then SetOutlineAlpha has nothing to change.
 */
#include "game/customisation/model/Module.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/server/ProfileInfo.h"

namespace {

ModuleType TypeOfPart(const std::string& word)
{
    using enum ModuleType;
    static const OrderedMap<std::string, ModuleType> types = {{"armour", Armor},      {"armor", Armor},
                                                              {"engine", Engine},     {"gun", Cannon},
                                                              {"recharge", Reloader}, {"shield", Tracks}};
    // The match is exact, and an unknown word gives `None` instead of failing.
    return types.GetOr(word, None);
}

std::shared_ptr<Material> OutlinedLike(const Material& original)
{
    // The normal shader has an outlined counterpart of its own; any other shader gets the second
    // one. Only the main texture is carried over from the original.
    const bool isNormal = original.GetShader().name == Module::NORMAL_SHADER;
    const auto outlined =
        std::make_shared<Material>(*Shader::Find(isNormal ? Module::OUTLINE_SHADER : Module::OUTLINE_SHADER2));
    outlined->SetTexture("_MainTex", original.GetTexture("_MainTex"));
    outlined->SetColor("_OutlineColor", Module::OUTLINE_COLOR);
    outlined->SetFloat("_Outline", Module::OUTLINE_WIDTH);
    return outlined;
}

} // namespace

Module Module::Parse(const Ref<SceneObject>& object)
{
    const std::vector<std::string> words = Text::Split(object->Name(), "_");
    Module part;
    part.type = TypeOfPart(ItemAt(words, 1));
    // "body_gun_01_C" splits into four words, and the last gives 'C' - 'A' + 1 = 3. A small letter
    // counts the same, and an empty word throws here.
    part.level = Text::Upper(ItemAt(words, 3)).at(0) - 'A' + 1;
    part.gameObject = object;
    return part;
}

void Module::Describe(Fields& field)
{
    field.Required("type", type);
    field.Required("level", level);
    field.Required("gameObject", gameObject);
}

bool Module::CheckOwnship(int unitId) const
{
    const auto record = ProfileInfo::Instance()->vehicleUpgrades.GetOr(unitId);
    // Levels include the lower ones: a record at level 2 owns the parts of levels 1 and 2, but not
    // 3. Without a record the player owns none.
    return record && record->GetModuleLevel(type) >= level;
}

void Module::SetOutline(bool on)
{
    const Ref<MeshRenderer> renderer = gameObject->Get<MeshRenderer>();
    // The default is noted only this first time, before the swap, since afterwards the renderer
    // would return the outlined one. Switching off a part that was never outlined leaves its
    // renderer alone.
    if (on && !cachedOutlineMaterial) {
        cachedDefaultMaterial = renderer->SharedMaterial() ? renderer->SharedMaterial() : Material::Default();
        cachedOutlineMaterial = OutlinedLike(*cachedDefaultMaterial);
    }
    if (cachedOutlineMaterial)
        renderer->SetMaterial(on ? cachedOutlineMaterial : cachedDefaultMaterial);
}

void Module::SetOutlineAlpha(float alpha) const
{
    if (cachedOutlineMaterial)
        cachedOutlineMaterial->SetColor("_OutlineColor", {OUTLINE_COLOR.r, OUTLINE_COLOR.g, OUTLINE_COLOR.b, alpha});
}
