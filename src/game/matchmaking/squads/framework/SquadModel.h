#pragma once

#include "game/matchmaking/squads/framework/SquadPlayerModel.h"

#include <algorithm>
#include <memory>
#include <vector>

/// The members of a squad in their order, its captain, and whether all are ready.
template <std::derived_from<SquadPlayerModel> Player>
class SquadModel : public Tracked {
public:
    using Member = std::shared_ptr<Player>;

    /// A copy, so it can be walked while members go.
    std::vector<Member> Players() const { return players; }
    const Member& Captain() const { return captain; }
    bool IsCaptain(int id) const { return captain && captain->ID == id; }
    bool IsAllPlayersReady() const { return isAllPlayersReady; }
    bool ContainsPlayer(int id) const { return GetPlayerByID(id) != nullptr; }

    Member GetPlayerByID(int id) const
    {
        const auto found = std::ranges::find(players, id, [](const Member& member) { return member->ID; });
        return found != players.end() ? *found : nullptr;
    }

    /// Only a member can be captain.
    void SetCaptain(int id)
    {
        if (const Member member = GetPlayerByID(id)) {
            captain = member;
            OnCaptainChanged(member);
        }
    }

    void AddPlayer(const Member& member)
    {
        if (ContainsPlayer(member->ID))
            return;
        players.push_back(member);
        LinkPlayer(member);
        OnAddPlayer(member);
        CheckReadiness();
    }

    void RemovePlayer(int id)
    {
        if (const Member member = GetPlayerByID(id)) {
            std::erase(players, member);
            OnRemovePlayer(member);
            CheckReadiness();
        }
    }

    /// Copies the news into the member with that id.
    void UpdatePlayer(const Member& incoming)
    {
        if (const Member member = GetPlayerByID(incoming->ID)) {
            UpdatePlayerAction(*member, *incoming);
            OnPlayerUpdated(incoming);
        }
    }

    Event<const Member&> OnAddPlayer;
    Event<const Member&> OnRemovePlayer;
    Event<const Member&> OnPlayerUpdated;
    Event<const Member&> OnCaptainChanged;
    Event<bool> IsAllPlayersReadyChanged;

protected:
    virtual void LinkPlayer(const Member& member)
    {
        InvokeOnPlayerUpdate(member, member->NickNameChangedEvent, member->ReadinessChangedEvent);
        member->ReadinessChangedEvent += {this, [this](bool) { CheckReadiness(); }};
    }

    virtual void UpdatePlayerAction(Player& member, const Player& incoming) { member.SetNickName(incoming.NickName()); }

    /// Makes each of these events of the member an update of him, for as long as this squad lives.
    template <class... Values>
    void InvokeOnPlayerUpdate(const Member& member, Event<Values>&... changes)
    {
        ((changes += {this, [this, weak = std::weak_ptr(member)](Values) { OnPlayerUpdated(weak.lock()); }}), ...);
    }

private:
    void CheckReadiness()
    {
        const bool allReady = std::ranges::all_of(players, &Player::IsReady);
        if (std::exchange(isAllPlayersReady, allReady) != allReady)
            IsAllPlayersReadyChanged(allReady);
    }

    std::vector<Member> players;
    Member captain;
    bool isAllPlayersReady = false;
};
