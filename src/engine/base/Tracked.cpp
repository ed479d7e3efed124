/*
 * Binds objects to their dependents and to a counted cell that their links share. Retire() tells
 * the dependents first, then empties the cell. The last link to go deletes it.
 */
#include "engine/base/Tracked.h"

#include "engine/base/TypeName.h"

namespace engine {

void WeakLink::Release()
{
    if (cell->links.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete cell;
}

bool Dependent::Attach(const Tracked& owner)
{
    Detach();
    if (owner.ending)
        return false;

    next = std::exchange(owner.dependents, this);
    previousNext = &owner.dependents;
    if (next)
        next->previousNext = &next;
    return true;
}

void Dependent::Detach()
{
    if (!previousNext)
        return;

    *previousNext = next;
    if (next)
        next->previousNext = previousNext;
    next = nullptr;
    previousNext = nullptr;
}

Tracked::Tracked()
{
    self.cell = new WeakLink::Cell{this};
}

Tracked::~Tracked()
{
    Retire();
}

std::string Tracked::LogName() const
{
    return TypeName(typeid(*this));
}

void Tracked::Retire()
{
    EndDependents();
    self.cell->target = nullptr;
}

void Tracked::EndDependents()
{
    // Set first, so that nothing can attach anew while the list empties. The head is read again
    // each round, since OnOwnerEnded() may detach or delete other dependents.
    ending = true;
    while (Dependent* dependent = dependents) {
        dependent->Detach();
        dependent->OnOwnerEnded();
    }
}

} // namespace engine
