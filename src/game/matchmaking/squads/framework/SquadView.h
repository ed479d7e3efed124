/*
 * Declares the calls by which a squad's display learns of members who come, go or change, of a new
 * captain, and of a reset.
 */
#pragma once

#include <memory>

/// Shows a squad.
template <class Player>
class SquadView {
public:
    virtual ~SquadView() = default;

    virtual void OnAddPlayer(const std::shared_ptr<Player>& member) = 0;
    virtual void OnRemovePlayer(const std::shared_ptr<Player>& member) = 0;
    virtual void OnCaptainChanged(const std::shared_ptr<Player>& captain) = 0;
    virtual void OnPlayerUpdate(const std::shared_ptr<Player>& member) = 0;
    virtual void Reset() = 0;
};
