#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <typeindex>

class IMessageBrokerGlobal;
namespace engine {
class Label;
class LayoutRect;
class ToggleButton;
} // namespace engine

/// What a tab stands for: a value of any named enumeration, or none.
class TabRoom {
public:
    TabRoom() = default;

    template <NamedEnum E>
    TabRoom(E room) : type(typeid(E)), value(static_cast<std::int64_t>(room)), name(EnumName(room))
    {
    }

    template <NamedEnum E>
    E As() const
    {
        return static_cast<E>(value);
    }

    const std::string& Name() const { return name; }
    explicit operator bool() const { return type != typeid(void); }
    bool operator==(const TabRoom&) const = default;

private:
    std::type_index type = typeid(void);
    std::int64_t value = 0;
    std::string name;
};

/// One toggle of a `TabControl`.
class Tab : public Component {
public:
    /// A copy of the template for one room; hand it to `TabControl::AddTab`.
    template <std::derived_from<Tab> T>
    static Ref<T> Create(const TabRoom& room, const Ref<T>& prefab)
    {
        const Ref<T> tab = prefab->Object().Copy()->template Get<T>();
        tab->Assign(room);
        return tab;
    }

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> broker);

    const TabRoom& Room() const { return room; }
    Ref<ToggleButton> GetToggleButton() const { return toggleButton; }
    Ref<LayoutRect> GetLayout() const;

    /// Called when the tab is made and when the language changes, for a subclass to fill `labels`.
    virtual void UpdateLabels() {}

    std::vector<Ref<Label>> labels;

protected:
    void Assign(const TabRoom& value);

    Ref<IMessageBrokerGlobal> messageBrokerGlobal;

private:
    Ref<ToggleButton> toggleButton;
    TabRoom room;
};
