#include "engine/content/ComponentType.h"
#include "engine/inject/Installer.h"
#include "engine/physics/ContactListener.h"
#include "engine/realtime/RealtimeListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Sizable.h"
#include "engine/widgets/Widget.h"

#include <gtest/gtest.h>
#include <ranges>
#include <thread>

using namespace engine;

namespace {

/// One of every registered class of components.
std::vector<std::unique_ptr<Component>> OneOfEach()
{
    std::vector<std::unique_ptr<Component>> components;
    for (const ComponentType* type : ComponentType::All())
        components.push_back(type->Create());
    return components;
}

/// How many of the casts of each component to classes and interfaces differ from `dynamic_cast`, in the given order.
template <class Components>
int WrongCasts(const Components& components)
{
    int wrong = 0;
    const auto check = [&]<class T>(Component* component) {
        wrong += CastComponent<T>(component) != dynamic_cast<T*>(component);
    };
    for (const auto& component : components) {
        check.template operator()<ContactListener>(component.get());
        check.template operator()<Sizable>(component.get());
        check.template operator()<RealtimeListener>(component.get());
        check.template operator()<Installer>(component.get());
        check.template operator()<Drawable>(component.get());
        check.template operator()<Widget>(component.get());
        check.template operator()<Camera>(component.get());
    }
    return wrong;
}

// Every class against seven targets is far more pairs than the casts kept at hand, so pairs share places in that
// table and push each other out: each must still get its own answer.
TEST(ComponentCast, AgreesWithDynamicCastForEveryClassWhileThePairsCrowdEachOtherOut)
{
    const auto components = OneOfEach();
    ASSERT_GT(components.size() * 7, 1000u);
    EXPECT_EQ(WrongCasts(components), 0) << "met for the first time";
    EXPECT_EQ(WrongCasts(components | std::views::reverse), 0) << "met again, the other way round";
    EXPECT_EQ(WrongCasts(components), 0) << "met again";

    int wrongElsewhere = -1;
    std::thread([&] { wrongElsewhere = WrongCasts(components | std::views::reverse); }).join();
    EXPECT_EQ(wrongElsewhere, 0) << "on another thread";
    EXPECT_EQ(CastComponent<Widget>(static_cast<Component*>(nullptr)), nullptr);
}

} // namespace
