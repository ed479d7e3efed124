#pragma once

#include "game/Engine.h"
#include "game/ui/menus/HexToColor.h"

#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class Touchable;
} // namespace engine

class ContextMenuItem;
class IMessageBrokerGlobal;

/// The base of the small pop-up menus: a column of named items that closes up when some are hidden.
class ContextMenu : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    /// Whether any menu in the scene is open.
    static bool AnyOpen();

    /// The top left corner of a menu of the given size opened for a row of a list, so that it covers neither the row
    /// nor the row's own buttons: beside the row's end, `gap` away and level with its top, where that fits across the
    /// area; otherwise under the row, ending level with its end. Near the area's foot it opens upwards instead, and
    /// it stays inside the area.
    static Vector2 PlaceBesideRow(Rect row, Vector2 size, Rect area, float gap);

    /// Of the items that are not hidden.
    int Count() const;
    void HideContextMenu() { wrapper->SetActive(false); }
    /// Hiding the last item closes the menu; showing one does not open it.
    void HideMenuItem(std::string_view itemName);
    void ShowMenuItem(std::string_view itemName);
    /// The item's name is also the key of its text.
    void AddMenuItem(const std::string& itemName, const std::string& labelName);
    void ResetMenu();
    void AddToBgSize(float height);

    Ref<SceneObject> wrapper; ///< The menu is open while this is active. Its owner opens and places it.
    Ref<Sprite> sprBg;
    std::vector<Ref<ContextMenuItem>> menuItems;

protected:
    ContextMenu() = default;

    void OnWake() override;

    Ref<IMessageBrokerGlobal> broker;

private:
    /// Tells whether anything changed.
    bool SetItemShown(std::string_view itemName, bool shown);
    void AddRowsToBackground(float rows);
    void OnHoverOver(const Ref<Touchable>& item);
    void OnHoverOut(const Ref<Touchable>& item);

    float minSprBgHeight = 0;
    Ref<SceneObject> sprHover;
    Ref<ContextMenuItem> menuItemPrefab;
    int itemHeight = 75;
    Color textColor = HexToColor::hexToColor("9A9A9AFF");
    Color hoverTextColor = HexToColor::hexToColor("FFFFFFFF");
    Color hoverColor = HexToColor::hexToColor("9E9A50FF");
    Vector2 firstMenuItemPos{};
};
