/*
 * Finds the touchable that a control acts on, looking it up once and keeping it for later calls.
 */
#include "engine/widgets/Control.h"

#include "engine/content/Fields.h"

namespace engine {

void Control::Describe(Fields& field)
{
    field("item", item);
}

Ref<Touchable> Control::Item() const
{
    if (!item)
        item = Object().GetOrAdd<Touchable>();
    return item;
}

void Control::Show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace engine
