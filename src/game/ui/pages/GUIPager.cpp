/*
 * Switches pages along one path: the static calls that open a page go through `Open` to `SwitchTo`
 * on the live instance. A switch records history, hides the old page, shows the new one and
 * announces the change, in that order. `activePage` moves before the announcement and
 * `prevPageName` after it, so a receiver can read both ends. `ProcessQueues`, once started by a
 * message, opens queued pages and runs queued actions while the main menu or no page is active.
 */
#include "game/ui/pages/GUIPager.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/inject/SignalBus.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/quests/daily/QuestManager.h"
#include "game/startup/Signals.h"
#include "game/ui/elements/IInterfaceModule.h"
#include "game/ui/pages/IQueueablePage.h"
#include "game/ui/pages/ShowHideGUIPage.h"

REGISTER_COMPONENT(GUIPager);

void GUIPager::Page::Describe(Fields& field)
{
    field("name", name);
    field("objects", objects);
    field("wakeAtStart", wakeAtStart);
    field("queueablePage", queueablePage);
    field("prefab", prefab);
    field("parentForInstantiating", parentForInstantiating);
}

void GUIPager::Page::SetActive(bool value)
{
    if (std::exchange(active, value) != value)
        SwitchObjects(value);
}

void GUIPager::Page::SwitchObjects(bool value) const
{
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i])
            objects[i]->SetActive(value);
        else
            Logger::Error(fmt::format("Page {} has a null object with index:{}", name, i));
    }
}

void GUIPager::Describe(Fields& field)
{
    field("pages", pages);
    field("blackAlphaLayer", blackAlphaLayer);
    field("activateAtStart", activateAtStart);
    field("doNotAddThisPagesToHistory", doNotAddThisPagesToHistory);
    field("debug", debug);
}

void GUIPager::Construct(Ref<IMessageBrokerGlobal> globalBroker, IfBound<Ref<SignalBus>> bus,
                         IfBound<Ref<IMessageBrokerHangar>> hangarBroker)
{
    broker = globalBroker;
    signalBus = bus.service;
    isInHangar = bool(hangarBroker.service);
}

void GUIPager::OnWake()
{
    if (pages.empty() || instance)
        Object().SetActive(false);
    else
        Prepare();
}

void GUIPager::OnDestroy()
{
    if (instance.Get() == this)
        instance = nullptr;
}

Task<> GUIPager::Prepare()
{
    CreateContents();
    for (const Ref<SceneObject>& object : activateAtStart) {
        if (object)
            object->SetActive(true);
    }

    // Each inactive object of a `wakeAtStart` page gets a frame of its own, so three such objects
    // take three frames. The reference is tested again after the wait, since the object may be
    // gone by then.
    for (const Page& page : pages) {
        for (const Ref<SceneObject>& object : page.objects) {
            if (!page.wakeAtStart || !object || object->IsActiveInScene())
                continue;
            object->SetActive(true);
            co_await NextFrame();
            if (object)
                object->SetActive(false);
        }
    }

    // `activePage` is still null here, so this hides the objects of the named pages, including any
    // that `activateAtStart` switched on.
    Refresh();
    instance = this;
    broker->Receive<OnReadyToStartWindowsQueueMessage>().Subscribe(BIND(ProcessQueues));
}

void GUIPager::CreateContents()
{
    for (Page& page : pages) {
        if (!page.prefab || !page.parentForInstantiating)
            continue;
        const Ref<SceneObject> content = page.prefab->Copy({.parent = page.parentForInstantiating});
        content->SetLocalPosition({});
        content->SetName(Text::Replace(content->Name(), "(Clone)", ""));
        // The copy is not added to `objects`, so the pager switches it through this interface,
        // which stays null if the copy has no such component.
        page.pageActivityInterface = content->Get<IInterfaceModule>();
    }
}

void GUIPager::Refresh()
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Page& page = pages[i];
        if (page.name.empty()) {
            Logger::Error(fmt::format("There is a null page with index:{}", i));
            continue;
        }
        page.active = activePage && page.name == activePage->name;
        page.SwitchObjects(page.active);
    }

    // It may share objects with the pages that were just hidden.
    if (activePage)
        activePage->SwitchObjects(true);
}

GUIPager::Page* GUIPager::FindPage(std::string_view pageName)
{
    const auto found = std::ranges::find(pages, pageName, &Page::name);
    return found == pages.end() ? nullptr : &*found;
}

void GUIPager::Trace(std::string_view line)
{
    if (Dbg())
        Logger::Error(line);
}

void GUIPager::SetActivePage(std::string pageName, bool addToHistory, bool showBlackAlphaLayer, int voiceEventId)
{
    Open(std::move(pageName), {addToHistory, showBlackAlphaLayer, voiceEventId});
}

void GUIPager::SetActivePage(const QueueablePage& queued)
{
    const Page& page = *queued.page;
    if (!page.queueablePage)
        Logger::Error("IQueuedPage castable component's GO for page " + page.name + " is not set in GUIPager!");

    // `BeforeActivation` runs while the old page is still active, `Activated` once `Open` has
    // returned. Both are skipped for a page without a controller, which opens all the same.
    const Ref<IQueueablePage> controller = page.queueablePage ? page.queueablePage->Get<IQueueablePage>() : nullptr;
    if (controller)
        controller->BeforeActivation();
    Open(page.name, queued.options);
    if (controller)
        controller->Activated();
}

void GUIPager::Open(std::string pageName, PageOptions options)
{
    Trace("SetActivePage to: " + pageName);
    // Asking for the active page does nothing, so new options for it, such as the black layer, are
    // not applied. An empty name still goes on to `SwitchTo` when no page is active.
    if (!instance)
        Logger::Error("GUIPager.Instance.SetActivePage(), Instance == null");
    else if (pageName.empty() || pageName != ActivePageName())
        instance->SwitchTo(pageName, options);
}

void GUIPager::SwitchTo(const std::string& pageName, const PageOptions& options)
{
    // The main menu's badge counts the quests too, so both pages build them first.
    if (pageName == "MainMenu" || pageName == "Quests") {
        if (const Ref<QuestManager> quests = QuestManager::Instance())
            quests->InitializeQuests();
    }
    // Must come before `Activate`, as the check looks at the page being left. The entry itself
    // names the page being opened, which is why `Back` has to drop the active page's own entry
    // first.
    if (options.addToHistory && MayRecordLeaving())
        pagesHistory.push_back({pageName, options});
    // Hiding comes first, so that an object shared by the old and the new page ends up shown.
    DeactivateAll();

    Page* const page = FindPage(pageName);
    if (!page) {
        HandleUnknownPage(pageName);
        return;
    }

    Activate(*page, options.voiceEventId);
    if (blackAlphaLayer)
        blackAlphaLayer->SetActive(options.showBlackAlphaLayer);
    Announce(pageName, options.voiceEventId);
}

bool GUIPager::MayRecordLeaving() const
{
    const auto isActivePage = [&](const Ref<SceneObject>& object) {
        return object && object->Name() == activePage->name;
    };
    return activePage && !activePage->name.empty() && std::ranges::none_of(doNotAddThisPagesToHistory, isActivePage);
}

void GUIPager::DeactivateAll()
{
    for (Page& page : pages) {
        page.SetActive(false);
        if (page.pageActivityInterface)
            Guarded(this, [&] { page.pageActivityInterface->SetActive(false); });
    }
}

void GUIPager::Activate(Page& page, int voiceEventId)
{
    page.SetActive(true);
    activePage = &page;
    page.voiceEventId = voiceEventId;
    if (page.pageActivityInterface)
        Guarded(this, [&] { page.pageActivityInterface->SetActive(true); });

    for (const Ref<SceneObject>& object : page.objects) {
        if (const Ref<ShowHideGUIPage> placer = object ? object->Get<ShowHideGUIPage>() : nullptr)
            placer->MoveToDefaultPosition();
    }
}

void GUIPager::HandleUnknownPage(const std::string& pageName)
{
    // Without this reset, falling back from the main menu would find the menu still marked active
    // and leave everything hidden.
    activePage = nullptr;
    // The test for `MAIN_MENU` ends the chain: a pager without a main menu would otherwise send
    // itself there over and over.
    if (isInHangar && pageName != MAIN_MENU) {
        Logger::Error(fmt::format("There is no page with name {} in pager. Go to MainMenu", pageName));
        ToMainMenu();
    } else {
        Logger::Error(fmt::format("There is no page with name {} in pager. All pages disactivated.", pageName));
    }
}

void GUIPager::Announce(const std::string& pageName, int voiceEventId)
{
    // Copied because a receiver that opens another page changes `prevPageName` before the signal
    // below is fired.
    const std::string previous = prevPageName;
    Trace(fmt::format("OnPageChange({}, {})", previous, pageName));
    broker->Publish(PageChangedMessage{previous, pageName});

    // A receiver may have opened yet another page.
    prevPageName = ActivePageName();
    if (prevPageName == MAIN_MENU)
        pagesHistory.clear();

    if (signalBus)
        signalBus->TryFire(PageChangedSignal{previous, pageName});
    broker->Publish(VoiceRequiredMessage{voiceEventId});
}

void GUIPager::Back()
{
    // Going from the menu to A and then B leaves the entries A, B. The first `Back` drops B, which
    // is active, then takes A and opens it; with `addToHistory` that records A again. The next
    // `Back` drops A, finds the history empty and goes to the main menu.
    while (instance && !instance->pagesHistory.empty()) {
        const HistoryPage entry = instance->pagesHistory.back();
        instance->pagesHistory.pop_back();
        if (entry.pageName != ActivePageName()) {
            struct GoingBack {
                GoingBack() { isGoingBack = true; }
                ~GoingBack() { isGoingBack = false; }
            } const goingBack;
            Open(entry.pageName, entry.options);
            return;
        }
    }
    ToMainMenu();
}

void GUIPager::ToMainMenu()
{
    SetActivePage(MAIN_MENU);
}

void GUIPager::ClearHistory()
{
    if (instance)
        instance->pagesHistory.clear();
}

void GUIPager::EnqueuePage(std::string_view pageName, bool addToHistory, bool showBlackAlphaLayer, int voiceEventId)
{
    // Unknown names are refused here, so `pagesQueue` holds no null page. The same page may be
    // queued more than once; `QueueContainsPage` lets a caller check first.
    const Page* const page = instance ? instance->FindPage(pageName) : nullptr;
    if (!page) {
        Logger::Error(fmt::format("Pages doesn't have {} page", pageName));
        return;
    }
    instance->pagesQueue.push_back({page, {addToHistory, showBlackAlphaLayer, voiceEventId}});
    Trace(fmt::format("Page {} enqueued", pageName));
}

void GUIPager::EnqueueAction(Delegate<> action)
{
    if (!action)
        return;
    if (!instance) {
        Logger::Error("GUIPager.Instance.EnqueueAction(), Instance == null");
        return;
    }
    instance->actionsQueue.push_back(std::move(action));
    Trace("Action enqueued");
}

bool GUIPager::QueueContainsPage(std::string_view pageName)
{
    return instance && std::ranges::any_of(instance->pagesQueue,
                                           [&](const QueueablePage& queued) { return queued.page->name == pageName; });
}

Routine GUIPager::ProcessQueues()
{
    // Hands out at most one item a frame. With pages A and B and an action queued, A opens first;
    // B waits until the main menu is back, and the action until B has closed too.
    while (true) {
        if (!activePage || activePage->name == MAIN_MENU)
            Guarded(this, [this] { RunNextQueued(); });
        co_await NextFrame();
    }
}

void GUIPager::RunNextQueued()
{
    if (!pagesQueue.empty()) {
        // Copied and removed before it opens, so that an entry which fails is not tried again on
        // the next frame, and code that queues more does not disturb this one.
        const QueueablePage queued = pagesQueue.front();
        pagesQueue.pop_front();
        Trace("Setting active queuedPage: " + queued.page->name);
        SetActivePage(queued);
    } else if (!actionsQueue.empty()) {
        const Delegate<> action = actionsQueue.front();
        actionsQueue.pop_front();
        Trace(fmt::format("Executing action: {}", action.MethodName()));
        action();
    }
}
