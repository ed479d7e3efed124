#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <string>

class IECell;

/// The row of icons for what acts on the player's unit. Without a panel there are no cells.
class IEPanel : public Component {
public:
    void Describe(Fields& field) override;

    static Ref<IEPanel> Instance() { return instance; }

    /// None for an empty name. An id that has a cell keeps it, with the new icon.
    static Ref<IECell> AddCell(int uiId, const std::string& iconName);
    static void RemoveCell(int uiId);
    static Ref<IECell> GetCell(int uiId);

    /// All but those of effects.
    static void RemoveAllItemsCells();

private:
    void OnWake() override { instance = this; }
    void Arrange();

    static inline Ref<IEPanel> instance;

    Ref<IECell> ieCellPrefab;
    float cellWidth = 100;
    Ref<SceneObject> cellsWrapper;
    Ref<SceneObject> bg;

    OrderedMap<int, Ref<IECell>> cells; ///< From right to left.
};
