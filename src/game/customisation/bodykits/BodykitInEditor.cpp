/*
 * Moves the values of a pattern or weapon between three forms: the scene's fields, the component's
 * members and the catalogue's dictionary. `Describe` names the scene's fields,
 * `LoadFromDictionary` overwrites the members from the catalogue, and `ToDictionary` writes them
 * under the keys that loading reads. The gains go through one table of names and member pointers,
 * so a gain added there is covered in all three places.
 */
#include "game/customisation/bodykits/BodykitInEditor.h"

#include "engine/content/Fields.h"
#include "game/core/json/JsonPrefs.h"
#include "game/shop/catalogue/CatalogueLists.h"

REGISTER_COMPONENT(BodykitInEditor);
REGISTER_COMPONENT(DecalInEditor);

namespace {

/// The scene and the server's catalogue call the gains by the same names.
constexpr std::pair<const char*, float BodykitInEditor::*> GAINS[] = {
    {"damageGain", &BodykitInEditor::damageGain},
    {"rocketDamageGain", &BodykitInEditor::rocketDamageGain},
    {"armorGain", &BodykitInEditor::armorGain},
    {"speedGain", &BodykitInEditor::speedGain},
    {"rofGain", &BodykitInEditor::rofGain},
    {"ircmRofGain", &BodykitInEditor::ircmRofGain},
    {"reloadTimeGain", &BodykitInEditor::reloadTimeGain},
    {"magazineGain", &BodykitInEditor::magazineGain},
};

} // namespace

// Prices and `isLoadedFromServer` are not described here; `LoadFromDictionary` sets them.
void BodykitInEditor::Describe(Fields& field)
{
    field("id", id);
    field("isHidden", isHidden);
    field("isVip", isVip);
    field("isSpecial", isSpecial);
    field("availabilityLevel", availabilityLevel);
    field("position", position);
    field("lifetime", lifetime);
    for (const auto& [name, gain] : GAINS)
        field(name, this->*gain);
    field("description", description);
}

void BodykitInEditor::LoadFromDictionary(const Value& dictionary)
{
    const JsonPrefs item(dictionary);
    // Each member is assigned without asking whether its key is there, so the scene's value does
    // not survive a missing key. The flags have shorter names here than in the scene: "hidden" for
    // "isHidden".
    id = item.ValueInt("id");
    isHidden = item.ValueBool("hidden");
    isVip = item.ValueBool("vip");
    isSpecial = item.ValueBool("special");
    availabilityLevel = item.ValueInt("availabilityLevel");
    position = item.ValueInt("position");
    lifetime = item.ValueDouble("lifetime");
    for (const auto& [key, gain] : GAINS)
        this->*gain = item.ValueFloat(key);
    description = item.ValueString("description");
    pricesToGroups = CatalogueLists::Prices(dictionary["pricesToGroups"]);
    // Set last, so an exception on the way leaves it as it was.
    isLoadedFromServer = true;
}

Value BodykitInEditor::ToDictionary() const
{
    Value item = ValueDictionary{{"id", id},
                                 {"hidden", isHidden},
                                 {"vip", isVip},
                                 {"special", isSpecial},
                                 {"availabilityLevel", availabilityLevel},
                                 {"position", position},
                                 {"lifetime", lifetime}};
    for (const auto& [key, gain] : GAINS)
        item.Set(key, this->*gain);
    item.Set("description", description);

    // Refers to the list inside `item`, so the prices added below land in the result directly.
    Value& prices = item.Set("pricesToGroups", Value::NewList());
    for (const Price& price : pricesToGroups)
        prices.Add(price.ToDictionary());
    return item;
}
