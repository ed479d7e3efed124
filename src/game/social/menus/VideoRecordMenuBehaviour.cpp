/*
 * Connects the recorded video's menu to its content: the base binds the menu itself, and
 * HideContextMenu is bound so that it can be called from there.
 */
#include "game/social/menus/VideoRecordMenuBehaviour.h"

#include "engine/content/Fields.h"
#include "engine/widgets/LayoutRect.h"
#include "game/ui/menus/ContextMenu.h"

REGISTER_COMPONENT(VideoRecordMenuBehaviour);

void VideoRecordMenuBehaviour::Describe(Fields& field)
{
    MenuBehaviour::Describe(field);
    field("interfaceLayout", interfaceLayout);
    field.Method(BIND(HideContextMenu));
}

void VideoRecordMenuBehaviour::HideContextMenu()
{
    contextMenu->HideContextMenu();
}
