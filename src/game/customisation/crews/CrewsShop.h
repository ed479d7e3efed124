#pragma once

#include "game/Engine.h"
#include "game/customisation/crews/CrewFlags.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Clickable;
class Document;
class Element;
class Touchable;
} // namespace engine
class CrewsManager;
namespace Http {
class Response;
}
class CrewsVM;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class SelectorItemsContainer;
class UnitParameterCalculator;
struct CrewKey;

/// The hangar page "CrewsShopWindow": the crews that may serve the soldier in use, to hire, install, raise and hurry.
/// Its document starts from its own layout at each opening, and its panels add their templates to it.
class CrewsShop : public Component {
public:
    static constexpr const char* PAGE_NAME = "CrewsShopWindow";

    /// One part of the page. Each panel adds its template when the page opens, and redraws from the current crew.
    class Panel : public Tracked {
    public:
        ~Panel() override = default;

        void Initialize(CrewsShop& shop);
        void Enable();
        void Disable();
        void UpdateStateHandler(CrewFlags flags, const CrewState& state);

        virtual void Open() {}

        bool isDelayedUpdateStateHandler = false;
        std::string itemTemplate;

    protected:
        virtual void EnableInternal() {}
        virtual void DisableInternal() {}
        virtual void UpdateState(CrewFlags, const CrewState&) {}
        virtual void TickHandler(CrewFlags, const CrewState&, double) {}

        /// Adds the template to the document, and takes as root the first element with the class.
        void AddTemplateWithRoot(const char* rootClass);
        /// Enables the root by the condition and leaves it only its own class; false when it is off.
        bool ResetRoot(bool condition, const char* rootClass);
        Ref<engine::Element> Q(std::string_view name) const;
        /// The first button below the root, with the page's operation on it.
        void AttachButton(void (CrewsShop::*operation)());
        void DetachButton();

        CrewsShop* crewsShop = nullptr;
        Ref<CrewsVM> crewsVM;
        Ref<engine::Element> root;

    private:
        Task<> UpdateNextFrame(CrewFlags flags, CrewState state);
        void OnTick(CrewFlags flags, const CrewState& state, double timestamp) { TickHandler(flags, state, timestamp); }

        Ref<engine::Clickable> button;
        void (CrewsShop::*buttonOperation)() = nullptr;
        void OnButton(const Ref<engine::Clickable>&) { (crewsShop->*buttonOperation)(); }
    };

    struct PanelSettings {
        void Describe(Fields& field);

        std::string type;
        std::string itemTemplate;
        bool delayed = false;
    };

    void Describe(Fields& field) override;
    /// The view model is the one of the hangar, and there is none while crews are off.
    void Construct(Ref<UnitParameterCalculator> calculator, Ref<IMessageBrokerHangar> hangarBroker,
                   Ref<IMessageBrokerGlobal> globalBroker, Ref<CrewsManager> crews, IfBound<Ref<CrewsVM>> viewModel);

    void InstallationPanelClicked();
    void LevelsPanelClicked();
    void InstallRequest(const CrewKey& key);
    void UpdateStateHandler(CrewFlags flags, const CrewState& state);

    /// The document while the page is open.
    Ref<engine::Document> GetDocument() const { return document; }
    Ref<IMessageBrokerGlobal> GlobalBroker() const { return globalBroker; }
    Ref<CrewsVM> ViewModel() const { return crewsVM; }
    SelectorItemsContainer* Container() const { return container; }

    void AddLevelsPanel();
    void AddPurchasePanel();
    void AddAdditionalInfoPanel();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> Open();
    void UpdateBars();
    void OnWaitForLevelClosed();
    void OnHired(bool success);
    void OnInstalled(bool success);
    void OnDelivered(bool success);
    void OnLevelBought(const Http::Response&, bool success, int selectedCrewId);

    std::vector<PanelSettings> panelSettings;
    std::vector<std::shared_ptr<Panel>> panels;
    SelectorItemsContainer* container = nullptr;
    Ref<engine::Document> document;
    Ref<UnitParameterCalculator> calculator;
    Ref<IMessageBrokerHangar> hangarBroker;
    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<CrewsManager> crewsManager;
    Ref<CrewsVM> crewsVM;
    int waitingCrewIndex = -1;
    int hiredCrewUnit = -1;
    int hiredCrewId = -1;
};
