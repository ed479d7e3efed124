/*
 * Declares a window that is both a component, with its life cycle in the private On... overrides,
 * and the view through which the squad code reports its members. Other code opens it through
 * Instance and Show. The referenced objects are filled in by Describe, whereas the broker and the
 * profile come from Construct.
 */
#pragma once

#include "engine/base/Color.h"
#include "game/matchmaking/squads/framework/SquadController.h"
#include "game/matchmaking/squads/room/PhotonPlayerModel.h"
#include "game/matchmaking/squads/window/InviteMessage.h"

class ContextMenu;
class IMessageBrokerGlobal;
class PlayerView;
class ProfileInfo;
struct PageChangedMessage;

namespace engine {
class HitBox;
class Label;
class ScrollArea;
} // namespace engine

/// The squad's members and buttons, beside the main menu. It also shows invitations, and why a squad was left.
class SquadWindow : public Component, public SquadView<PhotonPlayerModel> {
public:
    // None until a window has run OnWake, and none again once that window is destroyed.
    static Ref<SquadWindow> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void Show();
    void Hide();
    // Looks at the wrapper and not at this component, which goes on receiving events and updates
    // while the window is hidden.
    bool Hidden() const { return !wrapper->IsActiveSelf(); }
    std::string MarkUpName(const std::string& nickName) const;

    void OnAddPlayer(const SquadMember& member) override;
    void OnRemovePlayer(const SquadMember& member) override;
    void OnCaptainChanged(const SquadMember& captain) override;
    void OnPlayerUpdate(const SquadMember& member) override;
    void Reset() override;

private:
    using Rows = std::vector<Ref<PlayerView>>;

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Rows::iterator RowOf(const PhotonPlayerModel& member);
    // Invalidates iterators into playerViews from the removed row on.
    void RemoveRow(Rows::iterator row);
    void OnRowsChanged() const;
    void SetLoading(bool value);
    void UpdateVisibility() const;
    void UpdateStatus() const;
    bool IsTouchedOutside() const;
    bool MayHaveSquad() const;

    void OnLeaveClick();
    void OnAddPlayerClick();
    void OnReadyClick();
    void OnNotReadyClick();

    void OnStateChanged();
    void OnReadinessChanged(bool isReady) const;
    void OnInvitedToSquad(const SquadInvite& invite);
    void AnswerInvite(const SquadInvite& invite, InviteMessage::Answer answer);
    void OnInviteAccepted(bool succeeded);
    void OnLeaveWithReason(LeaveReasons reason) const;
    void OnPlayerNotEnoughFuel(int playerID) const;
    void OnPageChanged(const PageChangedMessage& message);
    void OnLanguageChanged();

    static inline Ref<SquadWindow> instance;

    Ref<SceneObject> wrapper;
    Ref<HitBox> windowCollider;
    Ref<Label> squadNameText;
    Ref<ScrollArea> scrollableArea;
    Ref<SceneObject> playerViewPrefab;
    Ref<SceneObject> playerAddView; ///< It stands where the next member's row goes.
    Ref<SceneObject> dissolveButton;
    Ref<SceneObject> leaveButton;
    Ref<SceneObject> readyButton;
    Ref<SceneObject> notReadyButton;
    Ref<SceneObject> loadingIndicator;
    Ref<ContextMenu> contextMenu;
    Ref<InviteMessage> inviteMessage;
    Ref<SceneObject> squadButton;
    // This and the next may be left unset; UpdateStatus tests both before use.
    Ref<SceneObject> inSquadStatus;
    Ref<SceneObject> notInSquadStatus;
    std::vector<Ref<SceneObject>> changeVisibleOnReadiness; ///< A member sees them only while he is not ready.
    // The gap added to a row's scaled height to give rowStep.
    float elementPadding = 0;
    Color nameColor;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    // In order from top to bottom. RemoveRow relies on this when it moves up all that follow the
    // removed row.
    Rows playerViews;
    // Computed once in OnWake, so later changes to the add row's height or scale have no effect on
    // it.
    float rowStep = 0;
    // Change it through SetLoading, which also refreshes what is visible; Show sets it directly
    // and refreshes by itself.
    bool isLoading = false;
    // Set by Show and used up by the next OnUpdate.
    bool ignoreInputThisFrame = false;
};
