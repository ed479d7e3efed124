#pragma once

#include "game/Engine.h"

#include <any>
#include <memory>
#include <string>

class IRewardContainer;

namespace engine {
class HitBox;
class Label;
class LayoutRect;
class Sprite;
} // namespace engine

/// One reward of a kit on its details page: the picture, fitted into its box, a caption and a value.
class BaseKitDetailsAwardItem : public Component {
public:
    void Describe(Fields& field) override;

    /// The reward's id, then the reward.
    void Initialize(const std::vector<std::any>& parameters);

    /// From the moment its destruction is asked for.
    bool IsDestroyed() const { return destroyed; }
    void DestroySelf();
    Ref<SceneObject> MainTransform() { return Ref(&Object()); }
    /// Of the hit box, which spaces the row.
    Vector2 GetSize() const;

    const std::string& Id() const { return id; }

private:
    void OnDestroy() override { destroyed = true; }
    void ShowPicture();

    Ref<Sprite> itemSprite;
    Ref<LayoutRect> maxLimitSize;
    Ref<Label> lblCaption;
    Ref<Label> lblValue;
    Ref<HitBox> boxCollider;
    std::shared_ptr<IRewardContainer> rewardContainer;
    std::string id;
    bool destroyed = false;
};
