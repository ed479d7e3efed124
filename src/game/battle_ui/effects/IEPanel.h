#pragma once

#include "game/Engine.h"

#include <string>

class IECell;

/// The row of icons for what acts on the player's unit.
class IEPanel : public Component {
public:
    static Ref<IEPanel> Instance() { return instance; }

    static Ref<IECell> AddCell(int uiId, const std::string& iconName);
    static void RemoveCell(int uiId);
    static Ref<IECell> GetCell(int uiId);

    /// All but those of effects.
    static void RemoveAllItemsCells();

private:
    static inline Ref<IEPanel> instance;
};
