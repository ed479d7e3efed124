/*
 * Checks how containers build and share services, how contexts tie them to the life of a scene,
 * and how the signal bus picks its receivers. The bakery types add a line to the shared story when
 * they are injected, woken, initialised, destroyed or disposed, so a test can compare the order of
 * a whole life cycle. The container tests use local containers; the contexts test goes through the
 * project context, scene files and FrameLoop, with ShopInstaller binding the services of one
 * scene.
 */
#include "engine/inject/Container.h"

#include "engine/content/Fields.h"
#include "engine/device/Folders.h"
#include "engine/inject/Contexts.h"
#include "engine/inject/InstallerList.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace bakery {

// Oven writes here only from Initialize and Dispose. The container tests bind it without steps, so
// the contexts test still finds the list empty when it starts.
std::vector<std::string> story;

// Declared but not defined, so Ref and IfBound have to work with an incomplete class.
struct Unbound;

struct IHeat {
    virtual ~IHeat() = default;
};

struct Recipe {
    int minutes = 40;
};

struct Oven : Tracked, IHeat {
    // The recipe must be bound, or the Oven cannot be made. The second parameter is optional and
    // leaves extra empty when nothing is bound for it.
    Oven(std::shared_ptr<Recipe> recipe, IfBound<Ref<Unbound>> extra) : recipe(recipe), extra(extra.service) {}
    void Initialize() { story.push_back("oven initialised"); }
    void Dispose() { story.push_back("oven disposed"); }

    std::shared_ptr<Recipe> recipe;
    Ref<Unbound> extra;
};

struct Loaf {
    // Create takes the kind from its caller, and the container adds the heat.
    struct Factory : FactoryOf<Loaf, std::string> {};
    Loaf(std::string kind, const Ref<IHeat>& heat) : kind(kind), heat(heat) {}

    std::string kind;
    Ref<IHeat> heat;
};

struct Dough;
// Starter and Dough need each other in their constructors, so neither can be made first.
struct Starter {
    explicit Starter(std::shared_ptr<Dough>) {}
};
struct Dough {
    explicit Dough(std::shared_ptr<Starter>) {}
};

struct Counter;

struct Baker : Component {
    // The Counter is not kept. Asking for it forms a circle with Counter::Construct, which is
    // possible here because components already exist when they are injected. It also explains why
    // the counter is injected before the baker.
    void Construct(Ref<Oven> given, Ref<Counter>)
    {
        oven = given;
        story.push_back(Object().Name() + " injected");
    }
    void OnWake() override { story.push_back(Object().Name() + " woke"); }
    void Initialize() { story.push_back("baker initialised"); }
    void OnDestroy() override { story.push_back(Object().Name() + " destroyed"); }
    void Dispose() { story.push_back("baker disposed"); }

    Ref<Oven> oven;
};

struct Counter : Component {
    void Construct(const Ref<Baker>& given)
    {
        baker = given;
        story.push_back("counter injected");
    }

    Ref<Baker> baker;
};

struct Radio : Component {};

struct ShopInstaller : SettingsInstaller {
    void Describe(Fields& field) override { field("baker", baker); }
    void Install(Container& container) override
    {
        container.Bind<Baker>().FromTemplate(baker).WithSteps();
        // Baker needs a Counter, which is bound only on the next line. Resolving it this early
        // works because its injection waits until the installers are done.
        container.Resolve<Baker>();
        container.Bind<Counter>().FromScene().OnFirstUse();
    }

    Ref<SceneObject> baker;
};

REGISTER_COMPONENT(Baker);
REGISTER_COMPONENT(Counter);
REGISTER_ASSET(ShopInstaller);

TEST(Container, ConstructorsAndFactoriesGetTheSameServicesByClassAndInterface)
{
    Container project;
    project.Bind<Oven, IHeat>();
    project.Bind<Recipe>();
    // The scene container has the project as its parent, so the factory bound here finds the Oven
    // and the Recipe bound there.
    Container scene(&project);
    scene.BindFactory<Loaf::Factory>();

    const auto loaf = scene.Resolve<Loaf::Factory>()->Create("rye");
    const Ref<Oven> oven = project.Resolve<Oven>();
    EXPECT_EQ(loaf->kind, "rye");
    // The heat found by interface and the oven found by class have to be one object; the
    // comparison converts the Oven to its base.
    EXPECT_EQ(loaf->heat.Get(), oven.Get());
    EXPECT_EQ(oven->recipe, scene.ResolveShared<Recipe>());
    EXPECT_FALSE(oven->extra);
    // The factory makes a new loaf on each call, even for the same kind.
    EXPECT_NE(scene.Resolve<Loaf::Factory>()->Create("rye"), loaf);
}

TEST(Container, FaultsNameTheService)
{
    Container container;
    container.Bind<Oven>();
    container.Bind<Starter>();
    container.Bind<Dough>();
    const auto says = [](const char* text) { return ThrowsMessage<InjectionError>(HasSubstr(text)); };
    EXPECT_THAT([&] { container.Resolve<Oven>(); }, says("bakery::Oven needs bakery::Recipe, which is not bound"));
    // Dough needs Starter, which needs Dough again; the circle is reported instead of being
    // followed without end.
    EXPECT_THAT([&] { container.ResolveShared<Dough>(); }, says("bakery::Dough needs itself"));
    EXPECT_THAT([&] { container.Bind<Oven>(); }, says("bakery::Oven is bound twice"));
}

TEST(Contexts, ServicesAreAllInjectedBeforeOneWakesAndEndWithTheirContext)
{
    const ::TemporaryFolder content;
    content.Write("Master.yaml", "{name: Master, components: [{'bakery::Baker': {}}]}");
    content.Write("Shop.yaml", "{type: 'bakery::ShopInstaller', baker: Master}");
    content.Write("Scenes/Street.yaml", "objects: []");
    // The counter is inactive and has to be injected all the same; finding it later takes
    // IncludeInactive.
    content.Write("Scenes/Bakery.yaml", R"(
objects:
  - { name: Counter, active: false, components: [{'bakery::Counter': {}}] }
  - { name: Context, components: [{InstallerList: {installers: [Shop]}}] }
)");
    Folders::AddContentRoot(content.Path());
    const auto enter = [](const char* scene) {
        // Clearing first leaves only the events of this change of scene in the story.
        story.clear();
        Scenes::Load(scene);
        FrameLoop::RunFrame();
    };

    Contexts::Project().Bind<Oven>().WithSteps();
    Contexts::Project().Bind<Recipe>();
    Contexts::Project().Bind<Radio>().Named("Music");
    // The Oven was bound with steps, so it is made and initialised here although nothing has asked
    // for it yet.
    Contexts::StartProject();
    EXPECT_THAT(story, ElementsAre("oven initialised"));

    enter("Bakery");
    EXPECT_THAT(story, ElementsAre("counter injected", "Master injected", "Master woke", "baker initialised"));
    const Ref<Baker> baker = Scenes::FindFirst<Counter>(Search::IncludeInactive)->baker;
    // A Baker that is copied, or added to a new object, holds the same Oven as the bound one.
    EXPECT_EQ(baker->Object().Copy()->Get<Baker>()->oven, baker->oven);
    EXPECT_EQ(SceneObject::Create("Helper")->Add<Baker>()->oven, Contexts::Project().Resolve<Oven>());

    enter("Street");
    // The objects go before the services are disposed. Three bakers are destroyed, but only the
    // bound one has its Dispose called.
    EXPECT_THAT(story,
                ElementsAre("Master destroyed", "Master(Clone) destroyed", "Helper destroyed", "baker disposed"));
    EXPECT_THROW(Contexts::Current().Resolve<Baker>(), InjectionError);
    // The radio was bound in the project, so its object outlives the change of scene.
    EXPECT_TRUE(Scenes::Find("Music"));

    story.clear();
    FrameLoop::Shutdown();
    EXPECT_THAT(story, ElementsAre("oven disposed"));
}

TEST(SignalBus, DeliversDeclaredSignalsByTheirExactClass)
{
    struct Sold {
        int loaves = 0;
    };
    // Derived from a declared signal but not declared itself. TryFire ignores it, while Fire
    // throws.
    struct SoldOut : Sold {};
    struct Till : Tracked {
        void OnSold(const Sold& sold) { total += sold.loaves; }
        int total = 0;
    } till;

    SignalBus bus;
    bus.Declare<Sold>();
    bus.Fire(Sold{1});
    bus.Subscribe<Sold>({&till, &Till::OnSold});
    bus.Fire(Sold{2});
    bus.TryFire(Sold{4});
    bus.TryFire(SoldOut{{8}});
    EXPECT_THROW(bus.Fire(SoldOut{{16}}), std::logic_error);
    bus.Unsubscribe<Sold>({&till, &Till::OnSold});
    bus.Fire(Sold{32});
    // Only 2 and 4 count. The 1 was fired before the till subscribed, 8 and 16 were of the
    // undeclared class, and 32 came after it had unsubscribed.
    EXPECT_EQ(till.total, 6);
}

} // namespace bakery
