/*
 * Keeps a linked list sorted by inserting each value at its place, and lets callers read it
 * through a checking iterator. The list counts its changes in a version number. An iterator copies
 * that number when it is made and compares it before it reads or steps, so Add and Clear end the
 * walks that are under way.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <stdexcept>
#include <utility>

namespace MiscToolsCommon {

/// A short sequence that stays in ascending order; equal elements keep the order in which they came.
/// A walk throws at its next step if the list was changed meanwhile.
template <class T, class Less = std::less<T>>
class OrderedLinkedList {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        // Has no owner yet, so it must be assigned before it is read or moved.
        Iterator() = default;
        Iterator(const OrderedLinkedList& owner, std::list<T>::const_iterator position)
            : owner(&owner), position(position), version(owner.version)
        {
        }

        // The check comes before the position is touched, since Clear leaves the position pointing
        // at a removed element.
        const T& operator*() const { return CheckUnchanged(), *position; }
        Iterator& operator++() { return CheckUnchanged(), ++position, *this; }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        // Compares positions only and does not look at the version, so reaching the end never
        // throws.
        bool operator==(const Iterator& other) const { return position == other.position; }

    private:
        void CheckUnchanged() const
        {
            if (version != owner->version)
                throw std::logic_error("The list was changed while it was being walked");
        }

        // Not owned: the list has to outlive its iterators.
        const OrderedLinkedList* owner = nullptr;
        std::list<T>::const_iterator position;
        unsigned version = 0;
    };

    void Add(T value)
    {
        // Looks for the first element that is greater, not equal: a new 2 in 1, 2, 3 goes right
        // before the 3. If there is none, the value goes to the end.
        const auto greater = std::ranges::find_if(list, [&](const T& element) { return Less()(value, element); });
        list.insert(greater, std::move(value));
        ++version;
    }

    // Uses == and not Less, so an element that merely sorts equal is not a match.
    bool Contains(const T& value) const { return std::find(list.begin(), list.end(), value) != list.end(); }

    void Clear()
    {
        list.clear();
        ++version;
    }

    Iterator begin() const { return {*this, list.begin()}; }
    Iterator end() const { return {*this, list.end()}; }

private:
    std::list<T> list;
    unsigned version = 0;
};

} // namespace MiscToolsCommon
