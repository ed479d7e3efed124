#pragma once

#include "engine/inject/Injection.h"
#include "game/Engine.h"

#include <deque>

class IInterfaceModule;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
namespace engine {
class SignalBus;
}

/// Switches between the named pages of the hangar, of which one shows at a time. It keeps the history for going back,
/// and the queues of pop-ups and actions that wait for the main menu.
///
/// The operations are static, and safe to call while there is no pager.
class GUIPager : public Component {
public:
    static constexpr const char* MAIN_MENU = "MainMenu";
    static constexpr int NO_VOICE = -1;

    struct Page {
        void Describe(Fields& field);

        /// Switches the objects, if that is a change.
        void SetActive(bool value);
        void SwitchObjects(bool value) const;

        std::string name;
        std::vector<Ref<SceneObject>> objects;
        bool wakeAtStart = false;       ///< Its objects are active for one frame while the pager starts.
        Ref<SceneObject> queueablePage; ///< Carries the `IQueueablePage`.
        Ref<SceneObject> prefab;        ///< Is copied under `parentForInstantiating` at the start.
        Ref<SceneObject> parentForInstantiating;

        Ref<IInterfaceModule> pageActivityInterface;
        bool active = false;
        int voiceEventId = NO_VOICE;
    };

    struct PageOptions {
        bool addToHistory = true;
        bool showBlackAlphaLayer = false;
        int voiceEventId = NO_VOICE;
    };

    struct HistoryPage {
        void Clean() { options = {.addToHistory = options.addToHistory}; }

        std::string pageName;
        PageOptions options;
    };

    struct QueueablePage {
        const Page* page = nullptr;
        PageOptions options;
    };

    /// None until the pages have been woken, which is how a page tells waking from being opened.
    static Ref<GUIPager> Instance() { return instance; }
    static bool HasInstance() { return bool(instance); }
    static bool Dbg() { return instance && instance->debug; }

    static void SetActivePage(std::string pageName, bool addToHistory = true, bool showBlackAlphaLayer = false,
                              int voiceEventId = NO_VOICE);
    static void SetActivePage(const QueueablePage& queued);
    static void Back();
    /// True while `Back` opens the page that it returns to, so that the page can show what it was left with.
    static bool IsGoingBack() { return isGoingBack; }
    static void ToMainMenu();
    static void ClearHistory();

    /// Queued pages open one by one whenever the main menu shows; actions run when no page is left.
    static void EnqueuePage(std::string_view pageName, bool addToHistory = true, bool showBlackAlphaLayer = false,
                            int voiceEventId = NO_VOICE);
    static void EnqueueAction(Delegate<> action = nullptr);
    static bool QueueContainsPage(std::string_view pageName);

    /// Null, and empty, while no page is active.
    static const Page* ActivePage() { return instance ? instance->activePage : nullptr; }
    static std::string ActivePageName() { return ActivePage() ? ActivePage()->name : ""; }

    /// During a switch, the page that is left; after it, the active one.
    static std::string PreviousePageName() { return instance ? instance->prevPageName : ""; }

    /// Shows the objects of the active page, and hides all others.
    void Refresh();

    const std::vector<HistoryPage>& PagesHistory() const { return pagesHistory; }
    const std::deque<QueueablePage>& PagesQueue() const { return pagesQueue; }
    const std::deque<Delegate<>>& ActionsQueue() const { return actionsQueue; }
    Ref<SceneObject> BlackAlphaLayer() const { return blackAlphaLayer; }

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, IfBound<Ref<SignalBus>> bus,
                   IfBound<Ref<IMessageBrokerHangar>> hangarBroker);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static void Trace(std::string_view line);
    static void Open(std::string pageName, PageOptions options);

    Task<> Prepare();
    void CreateContents();
    Page* FindPage(std::string_view pageName);

    void SwitchTo(const std::string& pageName, const PageOptions& options);
    bool MayRecordLeaving() const;
    void DeactivateAll();
    void Activate(Page& page, int voiceEventId);
    void HandleUnknownPage(const std::string& pageName);
    void Announce(const std::string& pageName, int voiceEventId);

    Routine ProcessQueues();
    void RunNextQueued();

    static inline Ref<GUIPager> instance;
    static inline bool isGoingBack = false;

    std::vector<Page> pages; ///< Never changes after loading, so pointers to its items hold.
    Ref<SceneObject> blackAlphaLayer;
    std::vector<Ref<SceneObject>> activateAtStart;
    std::vector<Ref<SceneObject>> doNotAddThisPagesToHistory;
    bool debug = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<SignalBus> signalBus;
    bool isInHangar = false;

    Page* activePage = nullptr;
    std::string prevPageName;
    std::vector<HistoryPage> pagesHistory;
    std::deque<QueueablePage> pagesQueue;
    std::deque<Delegate<>> actionsQueue;
};
