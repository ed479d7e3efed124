/*
 * Holds the local player, the squad he is in, if any, and the view that shows it. Creating or
 * joining a squad stores the model, links its events to the view and then redraws the view from
 * the model's present content. Later changes reach the view through those events. Derived classes
 * can override these steps, and a null squad is what marks the player as being in none.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/realtime/WireValue.h"
#include "game/matchmaking/squads/framework/SquadModel.h"
#include "game/matchmaking/squads/framework/SquadView.h"

NAMED_ENUM(LeaveReasons, Kicked, Dissolved, Declined, SquadPreparingToBattle, EthernetFailed);

/// Keeps the local player's squad and its view in step. It knows nothing of the network.
template <class Player>
class SquadController : public Tracked {
public:
    using Member = std::shared_ptr<Player>;
    using Model = SquadModel<Player>;
    using View = SquadView<Player>;

    explicit SquadController(Member myPlayer) : myPlayer(std::move(myPlayer)) {}

    const Member& MyPlayer() const { return myPlayer; }

    /// Shared, since what is done to a squad may end in leaving it.
    std::shared_ptr<Model> Squad() const { return squad; }
    bool InSquad() const { return squad != nullptr; }
    bool IsCaptain() const { return squad && squad->IsCaptain(myPlayer->ID); }

    /// Takes the place of the earlier view, also in a squad that exists. A view takes itself off with null.
    void SetSquadView(View* view)
    {
        squadView = view;
        RecalculateViewValidState();
    }

    // Needs a squad, since the pointer is not tested.
    virtual void KickPlayer(int playerID) { Squad()->RemovePlayer(playerID); }

    virtual void CreateSquad()
    {
        squad = CreateNewSquadModel();
        // Player and captain are set before the events are linked, so the view learns of them
        // once, from the recalculation below.
        squad->AddPlayer(myPlayer);
        squad->SetCaptain(myPlayer->ID);
        LinkSquad(*squad);
        RecalculateViewValidState();
    }

    // The model must not be null, as it is dereferenced at once.
    virtual void JoinSquad(std::shared_ptr<Model> model)
    {
        squad = std::move(model);
        LinkSquad(*squad);
        RecalculateViewValidState();
    }

    virtual void LeaveSquad()
    {
        squad = nullptr;
        if (squadView)
            squadView->Reset();
    }

    virtual void LeaveSquadWithReason(LeaveReasons reason)
    {
        // The squad is gone before the event is raised, so listeners that ask InSquad get false.
        LeaveSquad();
        OnLeaveWithReasonEvent(reason);
    }

    virtual void StartBattle(const WireValue& data) { OnBattleStarted(data); }
    virtual void OnBattleEnded() {}

    Event<LeaveReasons> OnLeaveWithReasonEvent;
    Event<const WireValue&> OnBattleStarted;

protected:
    virtual std::shared_ptr<Model> CreateNewSquadModel() const { return std::make_shared<Model>(); }

    // Forwards the model's events to whichever view is set when they occur, so replacing the view
    // needs no new links.
    virtual void LinkSquad(Model& model)
    {
        const auto toView = [&](void (View::*show)(const Member&)) {
            return Delegate<const Member&>(this, [this, show, source = &model](const Member& member) {
                // An earlier squad's model may still raise events after the player has left it;
                // comparing it with the present squad keeps them from the view.
                if (squadView && squad.get() == source)
                    (squadView->*show)(member);
            });
        };
        model.OnAddPlayer += toView(&View::OnAddPlayer);
        model.OnRemovePlayer += toView(&View::OnRemovePlayer);
        model.OnPlayerUpdated += toView(&View::OnPlayerUpdate);
        model.OnCaptainChanged += toView(&View::OnCaptainChanged);
    }

    // Rebuilds the view from nothing: it is emptied even when there is no squad. The captain comes
    // last, when the view already has an entry for each member.
    virtual void RecalculateViewValidState()
    {
        if (!squadView)
            return;
        squadView->Reset();
        if (!squad)
            return;
        for (const Member& member : squad->Players())
            squadView->OnAddPlayer(member);
        squadView->OnCaptainChanged(squad->Captain());
    }

private:
    Member myPlayer;
    std::shared_ptr<Model> squad;
    // Not owned. A view has to take itself off before it is destroyed, or the next event would
    // reach a dead object.
    View* squadView = nullptr;
};
