/*
 * Names the addressed classes by type, so that a receiver can test itself with ForMe before it
 * applies the state.
 */
#pragma once

#include <any>
#include <set>
#include <typeindex>

/// Asks the interface elements of some classes to show or hide.
struct ChangeElementStateRequestInfo {
    ChangeElementStateRequestInfo(std::any sender, std::set<std::type_index> recipients, bool state)
        : sender(std::move(sender)), recipients(std::move(recipients)), state(state)
    {
    }

    ChangeElementStateRequestInfo(std::any sender, std::type_index recipient, bool state)
        : sender(std::move(sender)), recipients{recipient}, state(state)
    {
    }

    // Matches the exact type only: a class derived from a listed one isn't meant, and an empty set
    // matches none.
    bool ForMe(std::type_index type) const { return recipients.contains(type); }

    std::any sender;
    std::set<std::type_index> recipients;
    bool state;
};
