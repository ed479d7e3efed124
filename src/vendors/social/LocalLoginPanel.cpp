/*
 * Builds one tappable row per account, keeps the index of the current choice, and turns the two
 * buttons into a single answer. Show fills the rows and preselects the first, row taps go to
 * Choose, and OnAllow and OnCancel share one flag, so whichever answers first silences the other.
 */
#include "vendors/social/LocalLoginPanel.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"

namespace vendors {

using namespace engine;

REGISTER_COMPONENT(LocalLoginPanel);

void LocalLoginPanel::Describe(Fields& field)
{
    field.Required("rows", rows);
    field.Required("chosenLabel", chosenLabel);
    field.Required("scopesLabel", scopesLabel);
    field.Required("btnAllow", btnAllow);
    field.Required("btnCancel", btnCancel);
    field("rowSpacing", rowSpacing);
}

void LocalLoginPanel::OnWake()
{
    btnAllow->clicked += BIND(OnAllow);
    btnCancel->clicked += BIND(OnCancel);
}

void LocalLoginPanel::Show(std::vector<Account> list, const std::string& scopes)
{
    accounts = std::move(list);
    scopesLabel->SetText(scopes);
    for (size_t index = 0; index < accounts.size(); ++index) {
        const Ref<SceneObject> row = Resources::Spawn("Widgets/Button", {.parent = rows});
        if (!row)
            continue;
        row->SetName("Account" + std::to_string(accounts[index].id));
        // Rows go downwards from the parent's origin: with a spacing of 96, index 2 lands at y =
        // -192. A row that fails to spawn leaves a gap, and later indexes still match their
        // accounts.
        row->SetLocalPosition({0, -rowSpacing * static_cast<float>(index), 0});
        if (const Ref<Label> label = row->GetInChildren<Label>())
            label->SetText(accounts[index].name);
        if (const Ref<Touchable> button = row->Get<Touchable>())
            button->clicked += {this, [this, index](Ref<Touchable>) { Choose(index); }};
    }
    Choose(0);
}

void LocalLoginPanel::Choose(size_t index)
{
    chosen = index;
    // An empty list makes index 0 out of range, so the label is blank and OnAllow raises nothing.
    chosenLabel->SetText(index < accounts.size() ? accounts[index].name : "");
}

void LocalLoginPanel::OnAllow(Ref<Touchable>)
{
    // The range test comes first, so a tap with no valid choice does not set the flag and Cancel
    // can still answer.
    if (chosen < accounts.size() && !std::exchange(done, true))
        answered(accounts[chosen].id);
}

void LocalLoginPanel::OnCancel(Ref<Touchable>)
{
    if (!std::exchange(done, true))
        answered(std::nullopt);
}

} // namespace vendors
