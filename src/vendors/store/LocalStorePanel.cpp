/*
 * Runs the two buttons of a payment sheet through two phases, held in `locked` and `mayCallOff`.
 * The first click on either button, or `Lock`, closes the first phase for good. After that,
 * `ShowNoAnswer` gives "Cancel" a second meaning, which `ShowCancelling` takes away again.
 */
#include "vendors/store/LocalStorePanel.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "engine/widgets/Widget.h"

namespace vendors {

using namespace engine;

REGISTER_COMPONENT(LocalStorePanel);

namespace {

/// Above every order of the game's widgets, which sorts the spinner of a lot that waits for the store before its
/// windows.
constexpr int IN_FRONT_OF_THE_GAME = 1000;

} // namespace

void LocalStorePanel::Describe(Fields& field)
{
    field.Required("productTitle", productTitle);
    field.Required("productPrice", productPrice);
    field.Required("btnPay", btnPay);
    field.Required("btnCancel", btnCancel);
    field.Required("waiting", waiting);
    field.Required("noAnswer", noAnswer);
    field.Required("cancelling", cancelling);
}

// Adding the same amount to each widget keeps their order among themselves: 3 and 5 become 1003
// and 1005. Inactive ones are included, so that parts shown later are raised as well.
void LocalStorePanel::OnWake()
{
    // The store's own sheet covers the game whole.
    for (const Ref<Widget>& widget : Object().GetAllInChildren<Widget>(Search::IncludeInactive))
        widget->SetSortingOrder(widget->SortingOrder() + IN_FRONT_OF_THE_GAME);
    btnPay->clicked += BIND(OnPay);
    btnCancel->clicked += BIND(OnCancel);
}

void LocalStorePanel::Show(const std::string& title, const std::string& priceLabel)
{
    productTitle->SetText(title);
    productPrice->SetText(priceLabel);
}

void LocalStorePanel::Lock()
{
    locked = true;
    btnPay->SetEnabled(false);
    btnCancel->SetEnabled(false);
}

void LocalStorePanel::ShowNoAnswer()
{
    waiting->SetActive(true);
    noAnswer->SetActive(true);
    cancelling->SetActive(false);
    mayCallOff = true;
    btnCancel->SetEnabled(true);
}

void LocalStorePanel::ShowCancelling()
{
    waiting->SetActive(true);
    noAnswer->SetActive(false);
    cancelling->SetActive(true);
    mayCallOff = false;
    btnCancel->SetEnabled(false);
}

void LocalStorePanel::OnPay(Ref<Touchable>)
{
    if (!std::exchange(locked, true))
        answered(true);
}

void LocalStorePanel::OnCancel(Ref<Touchable>)
{
    // Tested before `locked`, which is already set while a payment is under way and would swallow
    // the click. Each `ShowNoAnswer` allows one such click.
    if (std::exchange(mayCallOff, false)) {
        // The panel changes before the event is raised, so a handler that changes it again has the
        // last word.
        ShowCancelling();
        calledOff();
    } else if (!std::exchange(locked, true)) {
        answered(false);
    }
}

} // namespace vendors
