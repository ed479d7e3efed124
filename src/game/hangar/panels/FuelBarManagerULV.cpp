/*
 * Draws fuel as a line of separate sprites and swaps their pictures, where the base bar stretches
 * whole rows. On waking it copies the empty can to fill the line up to MAX_GAME_FUEL_AMOUNT, and
 * later redraws, set off by the base class's messages, change pictures without creating objects.
 * Init is the base's, so all three of its sprites must be set here too.
 */
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/hangar/panels/FuelBarManager.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

/// A sister product's fuel bar, which has a sprite for each can.
class FuelBarManagerULV : public FuelBarManager {
public:
    void Describe(Fields& field) override
    {
        FuelBarManager::Describe(field);
        field("spaceBetweenCans", spaceBetweenCans);
        field("emptyCanSpriteName", emptyCanSpriteName);
        field("filledCanSpriteName", filledCanSpriteName);
        field("disabledCanSpriteName", disabledCanSpriteName);
    }

    std::vector<Ref<Sprite>> GetFuelBonusBars() const override { return extraFuelBars; }

    void UpdateFuelCans() override
    {
        Init();
        totalCanAmount = profile->MaxFuel();
        for (int index = 0; index < CountOf(fuelBars); ++index) {
            // Without the extras, cans past the standard count are disabled whatever the fuel: for
            // a standard of 10, index 10 stays disabled even at a fuel of 12. A fuel of 4 fills
            // indexes 0 to 3.
            if (index < GameData::STANDART_FUEL_CAN_AMOUNT || HasExtraCans())
                fuelBars[index]->SetPicture(index < WholeFuel() ? filledCanSpriteName : emptyCanSpriteName);
            else
                fuelBars[index]->SetPicture(disabledCanSpriteName);
        }
    }

private:
    void OnWake() override
    {
        Init();
        const SceneObject& first = emptyFuelCan->Object();
        fuelBars = {emptyFuelCan};
        for (int index = 1; index < GameData::MAX_GAME_FUEL_AMOUNT; ++index) {
            const Ref<SceneObject> can = first.Copy({.parent = first.Parent()});
            can->SetName(fmt::format("Can_{:02}", index));
            // Measured from the first can: with a width of 30 and a space of 5, index 3 sits 105
            // to its right.
            const float distance = (fuelCanWidth + spaceBetweenCans) * static_cast<float>(index);
            can->SetLocalPosition(first.LocalPosition() + Axis::RIGHT * distance);
            fuelBars.push_back(can->Get<Sprite>());
        }
        // The extras are the last cans in the line, so fuelBars must hold at least
        // EXTRA_FUEL_CAN_AMOUNT of them.
        extraFuelBars.assign(fuelBars.end() - GameData::EXTRA_FUEL_CAN_AMOUNT, fuelBars.end());
        UpdateFuelCans();
    }

    float spaceBetweenCans = 0;
    std::string emptyCanSpriteName = "fuel_empty";
    std::string filledCanSpriteName = "fuel_filled";
    std::string disabledCanSpriteName = "fuel_disabled";

    std::vector<Ref<Sprite>> fuelBars;
    std::vector<Ref<Sprite>> extraFuelBars;
};

REGISTER_COMPONENT(FuelBarManagerULV);
