#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>

class WheelOfFortunePresenter;
class WheelSector;
namespace engine {
class SpriteSheet;
}

/// The wheel on the wheel page: one sector view per sector of the options, each showing its prize, turned by the
/// presenter.
class WheelOfFortune : public Component {
public:
    static constexpr float WHEEL_RADIUS = 220;

    void Describe(Fields& field) override;

    static Color ParseColor(std::string_view name);
    void ParseItem(const Value& sectorInfo, WheelSector& sector) const;

    const std::shared_ptr<WheelOfFortunePresenter>& Presenter() const { return presenter; }

private:
    void OnStart() override;
    void StartWithModel();
    void InitSectors();
    void OnRotationChanged(Quaternion rotation);

    std::shared_ptr<SpriteSheet> Collection(const std::string& name) const;

    Ref<SceneObject> wheelTransform;
    Ref<SceneObject> sectorPrefab;
    Ref<SceneObject> sectorsParent;
    std::string moneyCollection;
    std::string consumableCollection;
    std::string camouglageCollection;
    std::string decalCollection;
    std::shared_ptr<WheelOfFortunePresenter> presenter;
};
