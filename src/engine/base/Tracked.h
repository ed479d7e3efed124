#pragma once

#include <atomic>
#include <string>
#include <utility>

namespace engine {

class Tracked;

/// A non-owning link to a `Tracked` object that notices its end. `Ref` and `Delegate` are made of it.
class WeakLink {
public:
    WeakLink() = default;
    explicit WeakLink(const Tracked* target);
    WeakLink(const WeakLink& other) : cell(other.cell) { Retain(); }
    WeakLink(WeakLink&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    WeakLink& operator=(WeakLink other) noexcept
    {
        std::swap(cell, other.cell);
        return *this;
    }
    ~WeakLink()
    {
        if (cell)
            Release();
    }

    /// The target, or null if there never was one or it is gone.
    Tracked* Get() const { return cell ? cell->target : nullptr; }
    bool WasSet() const { return cell != nullptr; }

    /// Equal when both were made for the same object, whether or not it still lives.
    bool operator==(const WeakLink&) const = default;

private:
    friend class Tracked;

    struct Cell {
        Tracked* target;
        std::atomic<int> links = 1;
    };

    void Retain() const
    {
        if (cell)
            cell->links.fetch_add(1, std::memory_order_relaxed);
    }
    void Release();

    Cell* cell = nullptr;
};

/// Something that must be told when a `Tracked` object ends: a coroutine, a subscription, a cancellation source.
class Dependent {
public:
    Dependent() = default;
    Dependent(const Dependent&) = delete;
    Dependent& operator=(const Dependent&) = delete;
    virtual ~Dependent() { Detach(); }

    /// Returns false if the owner has ended already.
    bool Attach(const Tracked& owner);
    void Detach();

    /// Called once, after the detaching. It may delete this.
    virtual void OnOwnerEnded() = 0;

private:
    friend class Tracked;

    Dependent* next = nullptr;
    Dependent** previousNext = nullptr;
};

/// The base of everything that a `Ref`, a `Delegate` or a member coroutine can be bound to: scene objects,
/// components and plain services. A copy is a new object, to which nothing is bound.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    // Bindings stay with the object they were made to, so assigning one, even to itself, changes nothing.
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked();

    /// How the log names this object.
    virtual std::string LogName() const;

    /// Ends the object for the outside: its coroutines are cut off, then its handles turn to none. The destructor
    /// does this too, but only after the members are gone, so a class whose coroutines hold guards on its members
    /// calls this in its own destructor.
    void Retire();
    bool IsRetired() const { return self.Get() == nullptr; }

protected:
    /// The first half of `Retire`: nothing runs for this object any more, but its handles still work.
    void EndDependents();

private:
    friend class WeakLink;
    friend class Dependent;

    WeakLink self;
    mutable Dependent* dependents = nullptr;
    bool ending = false;
};

inline WeakLink::WeakLink(const Tracked* target) : cell(target ? target->self.cell : nullptr)
{
    Retain();
}

} // namespace engine
