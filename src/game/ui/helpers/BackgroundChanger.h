#pragma once

#include "game/Engine.h"
#include "game/rewards/entities/EntityTypes.h"

#include <map>
#include <vector>

struct BgTypePair {
    void Describe(Fields& field);

    BgColorType bgType = BgColorType::none;
    std::vector<Ref<SceneObject>> bgComponents;
};

/// Switches between the backgrounds of a reward, which all start hidden.
class BackgroundChanger : public Component {
public:
    void Describe(Fields& field) override;

    void Init();
    /// `none` keeps the present one.
    void SetBg(BgColorType type);

private:
    std::vector<BgTypePair> bgTypeList;
    std::map<BgColorType, std::vector<Ref<SceneObject>>> bgTypeDic;
    BgColorType currentBgType = BgColorType::none;
    bool isInited = false;
};
