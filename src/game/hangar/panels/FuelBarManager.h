/*
 * Declares a fuel bar whose subclasses can replace the setup, the drawing and the list of bonus
 * sprites, while the handling of messages stays shared. Init records the object as the instance,
 * so Instance() is empty until a bar has run it.
 */
#pragma once

#include "game/Engine.h"

#include <vector>

class AnimUIController;
class IMessageBrokerGlobal;
class ProfileInfo;
namespace engine {
class Sprite;
}

/// The player's fuel as a row of cans, drawn with three tiled sprites: the empty, the filled and the two extra cans.
class FuelBarManager : public Component {
public:
    static Ref<FuelBarManager> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    int TotalCanAmount() const { return totalCanAmount; }
    void SetTotalCanAmount(int amount);
    // The amount last passed to the setter. The drawn row follows the profile's fuel instead.
    int FilledCanAmount() const { return filledCanAmount; }
    void SetFilledCanAmount(int amount);

    virtual void Init();
    virtual std::vector<Ref<Sprite>> GetFuelBonusBars() const { return {vipFuelCan}; }
    virtual void UpdateFuelCans();
    float GetNewXSize(int cans) const { return static_cast<float>(cans) * fuelCanWidth; }

protected:
    // This call is also what runs Init on waking, so a subclass that replaces OnWake has to make
    // it itself.
    void OnWake() override { UpdateFuelCans(); }
    int WholeFuel() const;
    bool HasExtraCans() const;

    Ref<Sprite> emptyFuelCan;
    float fuelCanWidth = 30;

    Ref<ProfileInfo> profile;
    int totalCanAmount = 0;

private:
    void OnApplyLoadedData();
    void ShowCans(Sprite& row, int cans) const;

    static inline Ref<FuelBarManager> instance;

    Ref<Sprite> commonFuelCan;
    Ref<Sprite> vipFuelCan;
    float fuelCanHeight = 40;
    Ref<AnimUIController> spriteFuel; ///< Runs while fuel is low.

    Ref<IMessageBrokerGlobal> broker;
    int filledCanAmount = 0;
    bool isInited = false;
};
