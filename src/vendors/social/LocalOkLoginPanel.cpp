/*
 * Adds two permission switches to the inherited account panel and reads them back as a filtered
 * copy of the permissions asked for.
 */
#include "vendors/social/LocalOkLoginPanel.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ToggleButton.h"

namespace vendors {

using namespace engine;

REGISTER_COMPONENT(LocalOkLoginPanel);

void LocalOkLoginPanel::Describe(Fields& field)
{
    // The base fields must be described too, or the inherited rows, labels and buttons would not
    // be declared for this component.
    LocalLoginPanel::Describe(field);
    field.Required("valuableAccess", valuableAccess);
    field.Required("photoContent", photoContent);
}

std::vector<std::string> LocalOkLoginPanel::GrantedPermissions(const std::vector<std::string>& asked) const
{
    std::vector<std::string> granted;
    for (const std::string& permission : asked) {
        // A permission other than these two has no switch here, so it is never reported as
        // granted.
        const Ref<ToggleButton> toggle = permission == "VALUABLE_ACCESS" ? valuableAccess
                                         : permission == "PHOTO_CONTENT" ? photoContent
                                                                         : nullptr;
        if (toggle && toggle->IsOn())
            granted.push_back(permission);
    }
    return granted;
}

} // namespace vendors
