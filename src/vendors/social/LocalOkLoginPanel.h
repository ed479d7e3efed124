#pragma once

#include "vendors/social/LocalLoginPanel.h"

#include <string>
#include <vector>

namespace engine {
class ToggleButton;
}

namespace vendors {

/// The local OK login screen: the accounts, and a switch for each permission that the application asks for.
class LocalOkLoginPanel : public LocalLoginPanel {
public:
    void Describe(engine::Fields& field) override;

    /// The permissions whose switches are on, in the order asked.
    std::vector<std::string> GrantedPermissions(const std::vector<std::string>& asked) const;

private:
    engine::Ref<engine::ToggleButton> valuableAccess;
    engine::Ref<engine::ToggleButton> photoContent;
};

} // namespace vendors
