#pragma once

#include "game/Engine.h"

#include <vector>

class ISpecialOffersPagePrefab;

/// Places the offers page's items: frames of a kind in columns, top to bottom and then left to right, and each kind
/// from the start of a new screen width behind its separator. Anything as high as the content is such a break.
class SpecialOffersAligner : public Component {
public:
    void Describe(Fields& field) override;

    void ResetAligner();
    void AlignFrame(const ISpecialOffersPagePrefab& item);
    /// Through the right edge of the last column, with the interface's input off while it changes.
    void SetContentLength();

    float X() const { return accumulatedPosition.x; }

private:
    void AccumulateCategoryLength(const ISpecialOffersPagePrefab& item, float width, bool newColumn, bool newCategory);
    /// Centres a kind that is narrower than a screen on its screen.
    void AddBiasForItemsAlignment();
    float VisibleLength() const;

    float leftPadding = 0;
    float rightPadding = 0;
    float topPadding = 0;
    float bottomPadding = 0;
    float horizontalOffset = 0;
    float verticalOffset = 0;
    bool alignItemsByCenter = false;
    float contentHeight = 0;

    Vector2 accumulatedPosition{};
    float maxItemWidthInLastColumn = 0;
    int currentFramesCount = 0;
    std::vector<Ref<SceneObject>> categorizedFrames;
    float accumulatedCategoryLength = 0;
};
