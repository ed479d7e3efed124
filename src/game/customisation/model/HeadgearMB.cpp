#include "game/customisation/model/HeadgearMB.h"

#include "engine/content/Fields.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(HeadgearMB);

void HeadgearMB::Describe(Fields& field)
{
    field("_newYearHat", newYearHat);
}

void HeadgearMB::SpecialObjectsLoading()
{
    if (GameData::isNewYear && GameData::NewYearHat()) {
        newYearHat = GameData::NewYearHat()->Copy({.parent = &Object()});
        // The unit shop clears away whatever is named as a copy.
        newYearHat->SetName(GameData::NewYearHat()->Name());
    } else if (newYearHat) {
        newYearHat->Destroy();
    }
}
