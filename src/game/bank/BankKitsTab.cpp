// The bank's kits tab, which follows the kits manager: a lot for each kit that it has to show, base kits first, and
// the bank opening itself on this tab after every so many returns to the hangar.

#include "game/bank/Bank.h"

#include "engine/content/Resources.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/BaseKitPage.h"
#include "game/bank/kits/GoodsKit.h"
#include "game/bank/kits/KitsManager.h"
#include "game/bank/kits/NewbieKitModel.h"
#include "game/core/logging/DT.h"
#include "game/hangar/HangarController.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

namespace {

// Tab::Kits is the last of four tabs, so indexing the toggles with it needs at least this many.
constexpr std::size_t KITS_TAB_BUTTONS = 4;

// Finds the view that already shows a kit. Item ids are compared, not model pointers, so a new
// model object with a known id reuses the old view. Null means that a view has to be made.
template <class View, class Model>
Ref<View> ViewOf(const std::vector<Ref<View>>& views, const std::shared_ptr<Model>& model)
{
    for (const Ref<View>& view : views)
        if (view && view->Model() && view->Model()->ItemId() == model->ItemId())
            return view;
    return nullptr;
}

/// A kit's template and page are named after the part of its id behind the ".".
bool HasTemplateName(const NewbieKitModel& kit)
{
    return kit.ItemId().find('.') != std::string::npos;
}

void OpenMainMenu()
{
    GUIPager::SetActivePage(GUIPager::MAIN_MENU, true, false);
}

} // namespace

// The flag keeps a second call from adding both handlers again, which would run each twice per
// event. Without a manager it stays false, so a later call can still subscribe.
void Bank::SubscribeToKits()
{
    const Ref<KitsManager> kits = KitsManager::Instance();
    if (!kits || kitsSubscribed)
        return;
    kits->OnModelDelete += BIND(OnDeleteModel);
    kits->OnModelUpdate += BIND(DeleteAllBaseKits);
    kitsSubscribed = true;
}

void Bank::UnsubscribeFromKits()
{
    if (const Ref<KitsManager> kits = KitsManager::Instance()) {
        kits->OnModelDelete -= BIND(OnDeleteModel);
        kits->OnModelUpdate -= BIND(DeleteAllBaseKits);
    }
}

// Compares what each kit wants with what the maps hold, so a kit to be added and one to be hidden
// both count as a change. Until the manager has its base kits the answer is no, even if newbie
// kits are waiting.
bool Bank::IsNeededToRecreateKits() const
{
    const Ref<KitsManager> kits = KitsManager::Instance();
    if (!kits)
        return false;
    const std::optional<KitsManager::BaseKitList>& baseKits = kits->BaseKits();
    if (!baseKits)
        return false;
    for (const auto& [id, kit] : kits->NewbieKits())
        if (kit->NeedToShow() != _activeKits.Contains(id))
            return true;
    for (const std::shared_ptr<BaseKitModel>& kit : *baseKits)
        if (kit->NeedToShow() != _baseKits.Contains(kit->ItemId()))
            return true;
    return false;
}

// Adds the kits that have to be shown and are not listed yet, and returns how many there were. It
// removes none.
int Bank::FillActiveKitsList()
{
    const Ref<KitsManager> kits = KitsManager::Instance();
    if (!kits)
        return 0;
    int added = 0;
    for (const auto& [id, kit] : kits->NewbieKits()) {
        if (!_activeKits.Contains(id) && kit->NeedToShow()) {
            _activeKits.Set(id, kit);
            ++added;
        }
    }
    const std::optional<KitsManager::BaseKitList>& baseKits = kits->BaseKits();
    for (const std::shared_ptr<BaseKitModel>& kit : baseKits ? *baseKits : KitsManager::BaseKitList()) {
        // Base kits are matched by model object, unlike newbie kits, which go by id. A different
        // object under a known id therefore counts as added.
        const bool shown = std::ranges::any_of(_baseKits, [&](const auto& entry) { return entry.second == kit; });
        if (!shown && kit->NeedToShow()) {
            _baseKits.Set(kit->ItemId(), kit);
            ++added;
        }
    }
    return added;
}

void Bank::RecreateKitsIfNeeded()
{
    if (!IsNeededToRecreateKits())
        return;

    // A kit whose details are open may be the one that went.
    for (const auto& [id, kit] : _activeKits)
        if (HasTemplateName(*kit) && GUIPager::ActivePageName() == kit->Page())
            OpenMainMenu();

    // The view builders go over every listed kit, not just the added ones, and enter each again.
    // Without clearing, a kit that was already there would stand in the row twice.
    _kitTransforms.clear();
    _kitsSizes.clear();
    const int added = FillActiveKitsList();
    if (GUIPager::ActivePageName() == "Bank" && tabsGroup && added == 0 &&
        tabsGroup->SelectedIndex() == static_cast<int>(Tab::Kits)) {
        OpenMainMenu();
    } else if (added > 0) {
        // KitsReposition places views in list order, so this order puts the base kits on the left.
        CreateBaseKitViews();
        CreateNewbieKitViews();
        MoveIntoContent(_kitTransforms, kitsScrollArea);
        KitsReposition();
    }
    UpdateKitsTabStateAndButton();
}

void Bank::CreateBaseKitViews()
{
    for (const auto& [id, kit] : _baseKits) {
        Ref<BaseKitPage> view = ViewOf(_baseKitsViews, kit);
        if (!view) {
            const Ref<SceneObject> copy = _baseKitOfferPrefab->Copy({.parent = kitsScrollArea->Content()});
            copy->SetName(_baseKitOfferPrefab->Name());
            view = copy->Get<BaseKitPage>();
            _baseKitsViews.push_back(view);
        }
        _kitTransforms.push_back(Ref(&view->Object()));
        view->Initialize({kit});
        _kitsSizes.emplace_back(Ref(&view->Object()), view->Size());
    }
}

void Bank::CreateNewbieKitViews()
{
    for (const auto& [id, kit] : _activeKits) {
        const std::string path = HasTemplateName(*kit) ? kit->PrefabPath() : kit->ItemId();
        const Ref<SceneObject> original = HasTemplateName(*kit) ? Resources::LoadTemplate(path) : nullptr;
        // An id without a "." has no template path, so the id itself is logged. Only this kit is
        // skipped; the loop goes on with the others.
        if (!original) {
            DT::LogError("Cant create Bank kit lot {0}", path);
            continue;
        }
        Ref<GoodsKit> view = ViewOf(_newbieKitsViews, kit);
        if (!view) {
            const Ref<SceneObject> copy = original->Copy({.parent = kitsScrollArea->Content()});
            copy->SetName(original->Name());
            view = copy->Get<GoodsKit>();
            _newbieKitsViews.push_back(view);
        }
        _kitTransforms.push_back(Ref(&view->Object()));
        view->Initialize({kit});
        _kitsSizes.emplace_back(Ref(&view->Object()), view->Size());
    }
}

// Lays the active views out from left to right, with x as the centre of each. At the default
// offset of 20, widths of 240, 240 and 300 give 30 + 120 = 150, then 150 + 20 + 120 + 120 = 410,
// then 410 + 20 + 120 + 150 = 700, which leaves 20 between neighbouring edges. Inactive views take
// no room, and a view without a stored size counts as zero wide.
void Bank::KitsReposition()
{
    float x = 0;
    float previousWidth = 0;
    bool first = true;
    for (const Ref<SceneObject>& view : _kitTransforms) {
        if (!view || !view->IsActiveSelf())
            continue;
        const auto size = std::ranges::find(_kitsSizes, view, &std::pair<Ref<SceneObject>, Vector2>::first);
        const float width = size != _kitsSizes.end() ? size->second.x : 0;
        x = first ? 1.5f * framesOffset + width / 2 : x + framesOffset + previousWidth / 2 + width / 2;
        view->SetLocalPosition({x, framesPosY, 0});
        previousWidth = width;
        first = false;
    }
    if (!_kitTransforms.empty() && kitsScrollArea)
        kitsScrollArea->SetContentLength(kitsScrollArea->MeasureContentLength() + 2 * framesOffset);
}

void Bank::ForgetKitView(const Ref<SceneObject>& view)
{
    std::erase(_kitTransforms, view);
    std::erase_if(_kitsSizes, [&](const auto& entry) { return entry.first == view; });
}

// Removes the one view of a deleted kit, whichever kind it is, and closes the gap in the row. The
// id is read from the view's model, so the map entry goes before the object is destroyed.
void Bank::OnDeleteModel(std::shared_ptr<AbstractKit> model)
{
    for (const Ref<BaseKitPage>& view : _baseKitsViews) {
        if (!view || view->Model() != model)
            continue;
        ForgetKitView(Ref(&view->Object()));
        _baseKits.Remove(view->Model()->ItemId());
        view->Object().Destroy();
        break;
    }
    for (const Ref<GoodsKit>& view : _newbieKitsViews) {
        if (!view || view->Model() != model)
            continue;
        ForgetKitView(Ref(&view->Object()));
        if (view->Model())
            _activeKits.Remove(view->Model()->ItemId());
        view->Object().Destroy();
        break;
    }
    KitsReposition();
    UpdateKitsTabStateAndButton();
}

template <class View>
void Bank::DestroyKitsViews(std::vector<Ref<View>>& views)
{
    for (const Ref<View>& view : views) {
        if (!view)
            continue;
        ForgetKitView(Ref(&view->Object()));
        view->Object().Destroy();
    }
    views.clear();
}

// Empties both kinds of kit, newbie ones included. With the maps empty, the next
// RecreateKitsIfNeeded finds the kits to be shown missing and builds their views anew.
void Bank::DeleteAllBaseKits()
{
    _baseKits.clear();
    _activeKits.clear();
    DestroyKitsViews(_baseKitsViews);
    DestroyKitsViews(_newbieKitsViews);
    KitsReposition();
    UpdateKitsTabStateAndButton();
}

bool Bank::IsAnyKitShown() const
{
    return std::ranges::any_of(_kitTransforms,
                               [](const Ref<SceneObject>& view) { return view && view->IsActiveSelf(); });
}

// With too few toggles the hangar button is left as it is too, not only the tab.
void Bank::UpdateKitsTabStateAndButton()
{
    if (!tabsGroup || tabsGroup->Toggles().size() < KITS_TAB_BUTTONS)
        return;
    const bool shown = IsAnyKitShown();
    if (const Ref<ToggleButton> kitsTab = tabsGroup->Toggles()[static_cast<std::size_t>(Tab::Kits)])
        kitsTab->Object().SetActive(shown);
    if (kitsHangarButton)
        kitsHangarButton->SetActive(shown);
}

// The first entry is neither counted nor interrupted. With a rate of 3, three entries raise the
// counter from 0 to 3 and the fourth opens the tab and resets it. While no kit is shown the
// counter keeps growing, so the tab opens at the first entry that has one.
void Bank::ShowKitsAfterBattle()
{
    if (HangarController::FirstEnter())
        return;
    const Ref<HangarController> hangar = HangarController::Instance();
    if (isInitialized && !_kitTransforms.empty() &&
        counterForShowingNewbieKitsAfterBattle >= GameData::newbieKitsAfterBattleShowingRate && IsAnyKitShown() &&
        hangar) {
        hangar->GoToBank(Tab::Kits, true, false);
        counterForShowingNewbieKitsAfterBattle = 0;
    } else {
        ++counterForShowingNewbieKitsAfterBattle;
    }
}

// Products that are not newbie kits end at the lookup, so a bought base kit is not deleted here.
// The page changes before the model goes, as the kit's own page may be open.
void Bank::OnKitBought(const std::string& productId)
{
    const Ref<KitsManager> kits = KitsManager::Instance();
    if (!kits || !kits->NewbieKits().Contains(productId))
        return;
    GUIPager::ToMainMenu();
    kits->DeleteModel(productId);
}
