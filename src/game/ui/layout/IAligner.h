#pragma once

#include "game/Engine.h"

namespace engine {
class Widget;
}

/// One entry of a layout or an aligner.
class IAlignerItem {
public:
    virtual ~IAlignerItem() = default;

    virtual Ref<SceneObject> GetObject() const = 0;
};

/// Lines up items that can be added while the game runs.
class IAligner {
public:
    static constexpr int AT_END = -1;

    virtual ~IAligner() = default;

    virtual void Align() = 0;

    /// It does not align.
    virtual void AddItem(const Ref<Widget>& renderer, float paddingBefore, float paddingAfter,
                         int position = AT_END) = 0;

    /// Hidden items too.
    virtual std::vector<Ref<SceneObject>> GetItemsList() const = 0;
    virtual bool IsVertical() const = 0;
    virtual void Clear() = 0;
};
