/*
 * Keeps headers as a sequence that is searched from the front, with names matched regardless of
 * ASCII case. Set looks for an entry of that name before it appends, so it adds no second one.
 */
#include "engine/web/WebMessage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

bool IsSameName(std::string_view left, std::string_view right)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

} // namespace

void WebHeaders::Set(std::string_view name, std::string_view value)
{
    // Checked before anything changes, since a line break would end the header early and start
    // another.
    if (name.empty() || name.find_first_of(":\r\n") != name.npos || value.find_first_of("\r\n") != value.npos)
        throw std::invalid_argument("A header needs a name without a colon, and cannot hold a line break");

    for (auto& entry : entries) {
        if (IsSameName(entry.first, name)) {
            // The entry keeps its place and its first spelling: setting "accept" after "Accept"
            // changes just the value.
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(name, value);
}

const std::string* WebHeaders::Find(std::string_view name) const
{
    for (const auto& entry : entries) {
        if (IsSameName(entry.first, name))
            return &entry.second;
    }
    return nullptr;
}

} // namespace engine
