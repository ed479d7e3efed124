/*
 * Adds an action to an item's click event and gives the caller's list a delegate that removes it.
 * The object version only finds the item and hands over.
 */
#include "game/ui/buttons/RuntimeTools.h"

#include "engine/widgets/Touchable.h"

void RuntimeTools::Subscribe(const Ref<Touchable>& item, const ClickAction& action, UndoList& undo)
{
    if (!item)
        return;
    item->clicked += action;
    // The lambda holds its own item and action.
    undo.push_back({item, [item, action] { item->clicked -= action; }});
}

void RuntimeTools::Subscribe(const Ref<SceneObject>& object, const ClickAction& action, UndoList& undo)
{
    if (!object)
        Logger::Error("There is no object to subscribe to");
    else if (const Ref<Touchable> item = object->Get<Touchable>())
        Subscribe(item, action, undo);
    else
        Logger::Error("There is no clickable item on the object " + object->Name());
}
