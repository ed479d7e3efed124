#pragma once

#include "engine/base/Logger.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {

/// The components that a system steps, in the order in which they joined. A step may add, remove or destroy any.
template <class T>
class Roster {
public:
    void Add(T* member)
    {
        if (Find(member) == members.end())
            members.emplace_back(member);
    }

    void Remove(T* member)
    {
        if (const auto place = Find(member); place != members.end())
            *place = nullptr;
    }

    void StepAll()
    {
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i].Get())
                Guarded(member, [member] { member->Step(); });
        }
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
    }

private:
    auto Find(T* member)
    {
        return std::ranges::find(members, member, [](const Ref<T>& each) { return each.Get(); });
    }

    std::vector<Ref<T>> members;
};

} // namespace engine
