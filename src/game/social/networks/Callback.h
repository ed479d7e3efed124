/*
 * Holds one reusable callback, whose id stays the same for its whole life while Reset clears the
 * type, the action and the event id for the next use.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/value/Value.h"
#include "game/Engine.h"

#include <cstdint>

NAMED_ENUM(CallbackType, UNKNOWN, DISPOSABLE, PERMANENT);

/// A pooled callback, by whose id a script of the hosting page answers the game.
class Callback {
public:
    static constexpr std::int64_t UNSET_HTML_EVENT_ID = -100;

    Callback() { Reset(); }

    std::int64_t Id() const { return id; }

    void Reset()
    {
        Logger::Info("reset callback id=" + std::to_string(id));
        type = CallbackType::UNKNOWN;
        action = nullptr;
        mailruEventId = UNSET_HTML_EVENT_ID;
    }

    CallbackType type = CallbackType::UNKNOWN;
    Delegate<const Value&, Callback&> action;
    std::int64_t mailruEventId = UNSET_HTML_EVENT_ID;

private:
    static inline std::int64_t nextId = 0;

    // Set before the constructor's body runs, so Reset can already log it.
    std::int64_t id = nextId++;
};
