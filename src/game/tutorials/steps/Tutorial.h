#pragma once

#include "game/Engine.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/voice/VoiceEventKey.h"
#include "game/tutorials/TutorialHolder.h"
#include "game/tutorials/Tutorials.h"

#include <optional>
#include <string>
#include <utility>

class ActivatedUpDownButton;
class MainMenuButtons;
class ProfileInfo;
struct TutorialSettigns;

/// One hint in the hangar. It stands on a `TutorialHolder`, places its parts once the hangar is ready, and decides at
/// every change whether they show.
class Tutorial : public Component {
public:
    /// The tutorial that a purchase completed last in this run. The steps after a purchase go by it.
    static inline Tutorials RecentlyFinishedTutorialIndex{};

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                   std::shared_ptr<TutorialSettigns> tutorialSettings);
    void SetParams(TutorialPages shownOn, Tutorials partOf);

protected:
    Tutorial(Tutorials index, TutorialPages page) : index(index), page(page) {}

    void OnWake() override;
    virtual void DoMessageBrokerSubscriptions();
    virtual void Init();
    virtual void InstantiateTutorialParts() = 0;
    virtual bool IsActive() const { return IsCurrent() && IsOnPage(); }
    virtual void Show(bool isShown) const { holder->Wrapper()->SetActive(isShown); }

    // Where the parts go. A step may move its own.
    virtual float CharacterXOffset() const;
    virtual float CharacterYOffset() const;
    virtual float MessageXOffset() const;
    virtual float MessageYOffset() const;
    virtual float ArrowYOffset() const;
    virtual float BackArrowXOffset() const;
    virtual float BackArrowYOffset() const;
    virtual float BuyBtnArrowXOffset() const;
    virtual float BuyBtnArrowYOffset() const;
    virtual TutorialHolder::CamAnchors CharacterAnchor() const { return TutorialHolder::CamAnchors::upperLeft; }
    virtual TutorialHolder::CamAnchors TutorialMessageAnchor() const { return TutorialHolder::CamAnchors::middleLeft; }
    const std::string& TutorialMessagePath() const;

    /// How much higher the arrow at the unit shop's buy button stands than the other buy-button arrows.
    static constexpr float GetYPosCorrection() { return 50; }

    virtual void ProfileInfoLoadedFromServerMessageHandler() { Refresh(); }
    virtual void ModuleReceivedMessageHandler() { Accomplish(Tutorials::vehicleUpgrade); }
    virtual void CamouflageBoughtMessageHandler() { Accomplish(Tutorials::buyCamouflage); }
    virtual void UnitBoughtMessageHandler() { Accomplish(Tutorials::buyVehicle); }

    bool IsCurrent() const;
    bool IsOnPage() const;
    bool IsJustFinishedOnPage() const { return RecentlyFinishedTutorialIndex == index && IsOnPage(); }
    void Refresh() { RefreshingRoutine(); }

    /// Moves on to the next tutorial, if this step's is the current one.
    void CloseTutorial();

    template <class... Messages>
    void RefreshOn()
    {
        (broker->Receive<Messages>().Subscribe(BIND(Refresh)), ...);
    }

    // The parts.
    static const MainMenuButtons& Buttons();
    void PlaceTutor(int messageNumber) const;
    void PlaceArrowOver(const SceneObject& button) const;
    void PlaceArrowAtBuyButton(const ActivatedUpDownButton& button, float yCorrection = 0) const;
    void PlaceBackArrow() const;
    Ref<SceneObject> PlaceArrow(TutorialHolder::CamAnchors anchor, float x, float y, float angle,
                                std::string name = {}) const;

    /// It becomes the cell's child, and so scrolls with it.
    Ref<SceneObject> PlaceArrowOverCell(SceneObject& cell) const;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    std::shared_ptr<TutorialSettigns> settings;
    bool hidesRightPanel = false;
    std::optional<VoiceEventKey> voice; ///< Spoken the first time that the step shows.

private:
    void OnStart() override { DelayedInit(); }
    Task<> DelayedInit();
    void SetCameraToAnchors() const;
    void AfterHangarInitMessageHandler() { Init(); }
    void HangarTutorialSkippedMessageHandler();
    bool IsShown() const { return isInitialized && !isSkipped && IsActive(); }
    Routine RefreshingRoutine();
    void Accomplish(Tutorials tutorial) const;

    Tutorials index;
    TutorialPages page;
    Ref<TutorialHolder> holder;
    bool isInitialized = false;
    bool isSkipped = false;
};

/// Gives a kind of step the `Instance` by which other steps know that it is alive.
template <class Step, class Base>
class KnownStep : public Base {
public:
    static Ref<Tutorial> Instance() { return instance; }

protected:
    void OnWake() override
    {
        Base::OnWake();
        instance = this;
    }

private:
    // Only the step that it names may derive from it: a second kind would share the first one's instance.
    friend Step;
    template <class... Arguments>
    explicit KnownStep(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...)
    {
    }

    static inline Ref<Tutorial> instance;
};
