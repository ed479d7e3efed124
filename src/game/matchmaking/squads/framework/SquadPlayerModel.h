/*
 * Holds a squad member's id, nickname and readiness, and raises an event when the nickname or
 * readiness changes. The setters share Change, which derived classes can use for fields of their
 * own.
 */
#pragma once

#include "game/Engine.h"

#include <string>

/// A member of a squad. Two with the same id are the same member.
class SquadPlayerModel {
public:
    SquadPlayerModel(int id, std::string nickName) : ID(id), nickName(std::move(nickName)) {}
    virtual ~SquadPlayerModel() = default;

    const std::string& NickName() const { return nickName; }
    void SetNickName(std::string value) { Change(nickName, std::move(value), NickNameChangedEvent); }
    bool IsReady() const { return isReady; }
    void SetIsReady(bool value) { Change(isReady, value, ReadinessChangedEvent); }

    bool operator==(const SquadPlayerModel& other) const { return ID == other.ID; }

    int ID; ///< Of his profile.
    Event<std::string> NickNameChangedEvent;
    Event<bool> ReadinessChangedEvent;

protected:
    template <class T>
    static void Change(T& field, T value, const Event<T>& changed)
    {
        // An equal value raises nothing, so copying an unchanged field over stays silent.
        if (field == value)
            return;
        // Stored before the event, so a handler that reads the member sees the new value.
        field = std::move(value);
        changed(field);
    }

private:
    std::string nickName;
    bool isReady = false;
};
