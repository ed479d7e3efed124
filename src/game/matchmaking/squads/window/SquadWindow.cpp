/*
 * Keeps the squad window in step with the squad: rows for the members, buttons that fit the
 * player's role, and boxes for invitations and notices. The squad itself lives behind SquadFacade,
 * which reaches this window as its view when members change and through events for the rest.
 * Changes to rows, loading or the player's own readiness end in UpdateVisibility, which works out
 * the buttons afresh from isLoading and the facade. Construct has to run before OnWake, which
 * already subscribes through the broker.
 */
#include "game/matchmaking/squads/window/SquadWindow.h"

#include "game/social/chat/ChatManager.h"

#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/HelpTools.h"
#include "game/hangar/maps/MapFramesCreator.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/matchmaking/squads/window/PlayerView.h"
#include "game/matchmaking/squads/window/SquadMenuBehaviour.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

REGISTER_COMPONENT(SquadWindow);

namespace {

// Five minutes, used when an invitation is answered with IGNORE.
constexpr float IGNORE_TIME_SECOND = 300;
// At 60 degrees a second a full turn takes six seconds; the sign sets the direction.
constexpr float INDICATOR_DEGREES_PER_SECOND = -60;

// A reason without a case yields null, and OnLeaveWithReason then opens no box. Declined shares
// the text of SquadPreparingToBattle.
const char* TextKeyOf(LeaveReasons reason)
{
    switch (reason) {
    case LeaveReasons::Kicked:
        return "squadOnKickMessage";
    case LeaveReasons::Dissolved:
        return "squadDissolvedText";
    case LeaveReasons::Declined:
    case LeaveReasons::SquadPreparingToBattle:
        return "squadInBattle";
    case LeaveReasons::EthernetFailed:
        return "PhotonDisconnect";
    }
    return nullptr;
}

} // namespace

void SquadWindow::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void SquadWindow::Describe(Fields& field)
{
    // The quoted keys are independent of the members' names, so renaming a member must leave its
    // key alone.
    field("m_wrapper", wrapper);
    field("m_windowCollider", windowCollider);
    field("m_squadNameText", squadNameText);
    field("m_scrollableArea", scrollableArea);
    field("m_playerViewPrefab", playerViewPrefab);
    field("m_playerAddView", playerAddView);
    field("m_dissolveButton", dissolveButton);
    field("m_leaveButton", leaveButton);
    field("m_readyButton", readyButton);
    field("m_notReadyButton", notReadyButton);
    field("m_loadingIndicator", loadingIndicator);
    field("m_contextMenu", contextMenu);
    field("m_inviteMessage", inviteMessage);
    field("m_squadButton", squadButton);
    field("m_inSquadStatus", inSquadStatus);
    field("m_notInSquadStatus", notInSquadStatus);
    field("m_changeVisibleOnReadiness", changeVisibleOnReadiness);
    field("m_elementPadding", elementPadding);
    field("m_nameColor", nameColor);
    field.Method(BIND(OnLeaveClick));
    field.Method(BIND(OnAddPlayerClick));
    field.Method(BIND(OnReadyClick));
    field.Method(BIND(OnNotReadyClick));
}

void SquadWindow::OnWake()
{
    instance = this;
    wrapper->SetActive(false);
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChanged));
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
    // The distance from one row to the next: a height of 80 at scale 1.5 with a padding of 10
    // gives 130. It must be set before OnRowsChanged, which computes the content length from it.
    rowStep = playerAddView->Get<HitBox>()->Area().height * playerAddView->LocalScale().y + elementPadding;
    OnRowsChanged();
    inviteMessage->Hide();
    UpdateStatus();
}

void SquadWindow::OnStart()
{
    // The facade is given the broker and the profile first, before it is asked for the player or
    // handed this view.
    SquadFacade::Initialize(broker, profile);
    SquadFacade::SetSquadView(this);
    squadButton->SetActive(MayHaveSquad());

    SquadFacade::OnStateChanged += BIND(OnStateChanged);
    SquadFacade::OnInvitedToSquad += BIND(OnInvitedToSquad);
    SquadFacade::OnLeaveWithReason += BIND(OnLeaveWithReason);
    SquadFacade::OnPlayerNotEnoughFuel += BIND(OnPlayerNotEnoughFuel);
    SquadFacade::MyPlayer()->ReadinessChangedEvent += BIND(OnReadinessChanged);
}

void SquadWindow::OnDestroy()
{
    // A newer window takes over the instance in its OnWake. If the older one is destroyed after
    // that, it must not wipe the newer one's registration.
    if (instance != this)
        return;
    instance = nullptr;
    SquadFacade::SetSquadView(nullptr);
}

bool SquadWindow::MayHaveSquad() const
{
    // The limit is inclusive: with a playerLevel of 5, a player at level 5 may have a squad and
    // one at level 4 may not.
    return GameData::SquadSettings().isEnabled && profile->Level() >= GameData::SquadSettings().playerLevel;
}

void SquadWindow::Show()
{
    inviteMessage->Hide();
    // OnPageChanged hides the window, so the page is switched before the wrapper is turned on.
    if (GUIPager::ActivePageName() != GUIPager::MAIN_MENU)
        GUIPager::ToMainMenu();
    // Set directly, because SetLoading skips the refresh when the value stays the same, and the
    // buttons may be out of date by now.
    isLoading = true;
    UpdateVisibility();
    wrapper->SetActive(true);
    // The click that opens the window can lie outside its collider; without this flag the next
    // OnUpdate would take it for a click outside and close the window again.
    ignoreInputThisFrame = true;
}

void SquadWindow::Hide()
{
    SetLoading(false);
    contextMenu->HideContextMenu();
    wrapper->SetActive(false);
}

void SquadWindow::OnUpdate()
{
    if (Hidden())
        return;
    // The exchange reads and clears the flag at once, so exactly one update is skipped after Show.
    if (!std::exchange(ignoreInputThisFrame, false) && IsTouchedOutside())
        return Hide();

    // Being in a room is what ends loading, so the indicator turns until one is joined and comes
    // back if the room is lost.
    SetLoading(!Realtime::InRoom());
    if (isLoading)
        loadingIndicator->SetLocalRotation(loadingIndicator->LocalRotation() *
                                           Euler(0, 0, INDICATOR_DEGREES_PER_SECOND * Time::Delta()));
}

// The context menu counts as inside, since it may reach beyond the window. It is tested with the
// screen point, while the collider needs that point converted by the interface camera.
bool SquadWindow::IsTouchedOutside() const
{
    if (!RawInput::WasPressed(MouseButton::Left) && RawInput::Touches().empty())
        return false;
    const Vector2 pointer = RawInput::MousePosition();
    return !contextMenu->Object().Get<MenuBehaviour>()->IsOpenAt(pointer) &&
           !windowCollider->Contains(InterfaceCamera::PointFromScreenFor(Object(), pointer));
}

void SquadWindow::SetLoading(bool value)
{
    // OnUpdate calls this in each frame while the window is open, so the refresh runs only when
    // the value really changes.
    if (std::exchange(isLoading, value) != value)
        UpdateVisibility();
}

void SquadWindow::UpdateVisibility() const
{
    loadingIndicator->SetActive(isLoading);
    squadNameText->Object().SetActive(!isLoading);
    for (const Ref<PlayerView>& row : playerViews)
        row->Object().SetActive(!isLoading);

    // While loading, both roles are false and all the buttons below stay hidden. Otherwise at most
    // one is true, so dissolving and leaving are not offered together.
    const bool isCaptain = !isLoading && SquadFacade::IsCaptain();
    const bool isMember = !isLoading && !isCaptain && SquadFacade::InSquad();
    dissolveButton->SetActive(isCaptain);
    // With maxPlayers at 4, a captain sees the add row beside three member rows, but not beside
    // four.
    playerAddView->SetActive(isCaptain && std::ssize(playerViews) < GameData::SquadSettings().maxPlayers);
    leaveButton->SetActive(isMember);
    readyButton->SetActive(isMember && !SquadFacade::MyPlayer()->IsReady());
    notReadyButton->SetActive(isMember && SquadFacade::MyPlayer()->IsReady());
}

void SquadWindow::UpdateStatus() const
{
    if (inSquadStatus)
        inSquadStatus->SetActive(SquadFacade::InSquad());
    if (notInSquadStatus)
        notInSquadStatus->SetActive(!SquadFacade::InSquad());
}

std::string SquadWindow::MarkUpName(const std::string& nickName) const
{
    return HelpTools::ToInlineColorFormatString(nameColor) + nickName + "^cFFFF";
}

// Compares the players by value, so a different object for the same member still finds its row.
// Gives end() if there is none, which callers must test for.
SquadWindow::Rows::iterator SquadWindow::RowOf(const PhotonPlayerModel& member)
{
    return std::ranges::find_if(playerViews, [&](const Ref<PlayerView>& row) { return *row->GetPlayer() == member; });
}

void SquadWindow::OnAddPlayer(const SquadMember& member)
{
    // The new row takes the place of the add row, which then moves one step down. With a step of
    // 130 and the add row at 0, two additions put rows at 0 and -130 and leave the add row at
    // -260.
    const Ref<SceneObject> row =
        playerViewPrefab->Copy({scrollableArea->Content(), playerAddView->Position(), playerAddView->Rotation()});
    playerViews.push_back(row->Get<PlayerView>());
    playerViews.back()->SetPlayer(member);
    playerAddView->SetLocalPosition(playerAddView->LocalPosition() - Vector3(0, rowStep, 0));
    OnRowsChanged();
}

void SquadWindow::OnRemovePlayer(const SquadMember& member)
{
    if (const auto row = RowOf(*member); row != playerViews.end())
        RemoveRow(row);
}

// Each removal also lifts the add row by one step, so after the last one it is back where it stood
// before the first member.
void SquadWindow::Reset()
{
    while (!playerViews.empty())
        RemoveRow(playerViews.begin());
}

void SquadWindow::RemoveRow(Rows::iterator row)
{
    const auto moveUp = [&](SceneObject& object) {
        object.SetLocalPosition(object.LocalPosition() + Vector3(0, rowStep, 0));
    };
    (*row)->Object().Destroy();
    for (row = playerViews.erase(row); row != playerViews.end(); ++row)
        moveUp((*row)->Object());
    moveUp(*playerAddView);
    OnRowsChanged();
}

void SquadWindow::OnRowsChanged() const
{
    // Three rows with a step of 130 make 391. The extra 1 keeps the length above zero when there
    // are no rows.
    scrollableArea->SetContentLength(rowStep * static_cast<float>(playerViews.size()) + 1);
    UpdateVisibility();
}

void SquadWindow::OnCaptainChanged(const SquadMember& captain)
{
    squadNameText->SetText(Localizer::GetText("lblSquadName", MarkUpName(captain->NickName())));
    squadNameText->Object().SetActive(true);
}

void SquadWindow::OnPlayerUpdate(const SquadMember& member)
{
    const auto row = RowOf(*member);
    if (row == playerViews.end())
        return;
    (*row)->SetPlayer(member);
    // The title contains the captain's name, so a change to the captain's data has to rebuild it
    // too.
    if (*member == *SquadFacade::Captain())
        OnCaptainChanged(member);
}

void SquadWindow::OnLeaveClick()
{
    SquadFacade::LeaveSquad();
    Hide();
}

void SquadWindow::OnAddPlayerClick()
{
    // Players are invited from the chat, so this only opens it, and does nothing if there is no
    // chat.
    if (const Ref<ChatManager> chat = ChatManager::Instance())
        chat->OnChatButtonClicked();
}

void SquadWindow::OnReadyClick()
{
    SquadFacade::MyPlayer()->SetIsReady(true);
    // The facade's readiness event reaches OnReadinessChanged, which leaves these two buttons
    // alone, so they are swapped here.
    UpdateVisibility();
}

void SquadWindow::OnNotReadyClick()
{
    SquadFacade::MyPlayer()->SetIsReady(false);
    UpdateVisibility();
}

void SquadWindow::OnStateChanged()
{
    const bool inSquad = SquadFacade::InSquad();
    if (inSquad) {
        GameData::SetMode(GameMode::Team);
        inviteMessage->Hide();
    } else {
        // Brings back what was hidden while the player was ready, so that it does not stay hidden
        // after the squad is gone.
        OnReadinessChanged(false);
    }
    if (const Ref<MapFramesCreator> maps = MapFramesCreator::Instance())
        maps->SetGameModePanelVisible(!inSquad);
    if (!inSquad)
        Hide();
    UpdateStatus();
}

void SquadWindow::OnReadinessChanged(bool isReady) const
{
    // A captain has no ready buttons, so his readiness must not hide anything.
    if (SquadFacade::IsCaptain())
        return;
    for (const Ref<SceneObject>& object : changeVisibleOnReadiness)
        object->SetActive(!isReady);
}

void SquadWindow::OnInvitedToSquad(const SquadInvite& invite)
{
    // The answer arrives later, so the callback keeps its own copy of the invitation instead of
    // the reference.
    if (!SquadFacade::InSquad() && !SquadFacade::InviteController()->IsInviteFromPlayerIgnored(*invite.fromPlayer))
        inviteMessage->Show(invite,
                            {this, [this, invite](InviteMessage::Answer answer) { AnswerInvite(invite, answer); }});
}

void SquadWindow::AnswerInvite(const SquadInvite& invite, InviteMessage::Answer answer)
{
    HttpInviteController& invites = *SquadFacade::InviteController();
    // Only YES reports back, through OnInviteAccepted; the other two answers leave the window as
    // it is.
    switch (answer) {
    case InviteMessage::Answer::YES:
        return invites.AcceptInvite(invite, BIND(OnInviteAccepted));
    case InviteMessage::Answer::NO:
        return invites.DeclineInvite(invite);
    case InviteMessage::Answer::IGNORE:
        return invites.IgnorePlayerInvites(*invite.fromPlayer, IGNORE_TIME_SECOND);
    }
}

void SquadWindow::OnInviteAccepted(bool succeeded)
{
    // Success alone is not enough: the window opens only if the player is in the squad at the
    // moment the reply arrives.
    if (succeeded && SquadFacade::InSquad())
        Show();
    else
        Hide();
}

void SquadWindow::OnLeaveWithReason(LeaveReasons reason) const
{
    if (const char* key = TextKeyOf(reason))
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText(key));
}

void SquadWindow::OnPlayerNotEnoughFuel(int playerID) const
{
    // An ID that no longer belongs to a member gives an empty result, and the notice is dropped.
    if (const SquadMember member = SquadFacade::GetPlayerByID(playerID)) {
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("squadNotEnoughFuel", member->NickName()));
        Logger::Error("У игрока во взводе не хватает топлива");
    }
}

void SquadWindow::OnPageChanged(const PageChangedMessage& message)
{
    // Checked again at each page change, so a player who has reached the required level since
    // OnStart gets the button then.
    if (MayHaveSquad())
        squadButton->SetActive(message.activePageName == GUIPager::MAIN_MENU);
    Hide();
}

void SquadWindow::OnLanguageChanged()
{
    // The title was formatted in the old language and does not follow by itself, so it is put
    // together again.
    if (SquadFacade::InSquad())
        OnCaptainChanged(SquadFacade::Captain());
}
