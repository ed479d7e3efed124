/*
 * Builds object trees from short YAML texts and checks the references, values and error messages
 * that come out. Wiring and Lamp list their fields in Describe, which lets the builder fill them
 * by name. Build parses a text under the name Room.yaml and returns the finished root; the tests
 * copy it, or load files from a temporary content folder that they add as a root. Faults are
 * matched by file and line, so the line breaks inside the YAML strings are part of what is tested.
 */
#include "engine/base/Files.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"
#include "engine/device/Folders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Wiring : Asset {
    void Describe(Fields& field) override
    {
        field("volts", volts);
        field("fitting", fitting);
    }

    int volts = 0;
    Ref<SceneObject> fitting;
};

struct Lamp : Component {
    // A list element with its own Describe, so that a reference nested below the component's own
    // fields gets tested too.
    struct Neighbour {
        void Describe(Fields& field) { field("lamp", lamp); }

        Ref<Lamp> lamp;
    };

    void Describe(Fields& field) override
    {
        // A Lamp built without a bulb is refused. The fields below may be left out: Sconce.yaml
        // gives no watts, spare, neighbours or onBreak.
        field.Required("bulb", bulb);
        field("watts", watts);
        field("spare", spare);
        field("neighbours", neighbours);
        field("wiring", wiring);
        field("onBreak", onBreak);
        field.Method(BIND(Repair));
    }

    void OnWake() override { awake = true; }
    void Repair(int newWatts) { watts = newWatts; }

    Ref<SceneObject> bulb;
    int watts = 0;
    Ref<Lamp> spare;
    std::vector<Neighbour> neighbours;
    std::shared_ptr<Wiring> wiring;
    MethodLink onBreak;
    bool awake = false;
};

REGISTER_ASSET(Wiring);
REGISTER_COMPONENT(Lamp);

Ref<SceneObject> Build(std::string_view yaml)
{
    // The root is made outside any scene, so building it wakes no component; only a copy does.
    const Ref<SceneObject> root = SceneObject::CreateOutsideScene("");
    TreeBuilder::BuildTemplate(ContentNode::Parse(yaml, "Room.yaml"), *root);
    return root;
}

TEST(Templates, ACopyRefersToItsOwnParts)
{
    const auto room = Build(R"(
name: Room
layerOfAll: Interface
children:
  - { use: Samples/Lamp, name: Left, with: { watts: 60 }, Lamp: { neighbours: [{ lamp: Right }] } }
  - use: Samples/Lamp
    name: Right
    Lamp: { enabled: false, wiring: { type: Wiring, volts: 220 } }
    edit: { Socket/Bulb: { layer: Water } }
)");
    // The shift of 5 along x tells the copy from the room: a bulb reference that still led into
    // the room would give another path and position.
    const auto copy = room->Copy({.position = Vector3(5, 0, 0)});
    const auto left = copy->Find("Left")->Get<Lamp>();
    const auto right = copy->Find("Right")->Get<Lamp>();

    EXPECT_EQ(left->bulb->Path(), "Room(Clone)/Left/Socket/Bulb");
    EXPECT_EQ(left->bulb->Position(), Vector3(5, 2, 0));
    EXPECT_TRUE(left->neighbours.at(0).lamp == right);
    // A reference that leads out of the copied tree is kept, so spare still names the Lamp of the
    // loaded template. The path with a backslash has to find that same template.
    EXPECT_TRUE(left->spare == Resources::LoadTemplate("Samples\\Lamp")->Get<Lamp>());
    EXPECT_EQ(left->watts, 60);
    EXPECT_EQ(right->wiring->volts, 220);
    EXPECT_EQ(left->bulb->Layer(), Layers::Find("Interface"));
    // The edit on one bulb wins over the layerOfAll of the whole room, which the left bulb keeps.
    EXPECT_EQ(right->bulb->Layer(), Layers::Find("Water"));
    // Disabling a component does not stop OnWake from running.
    EXPECT_TRUE(right->awake && !right->IsActiveAndEnabled());
    EXPECT_FALSE(room->Find("Left")->Get<Lamp>()->awake);

    // The link has to call Repair on the copy: 100 lands there, while the room's own Right stays
    // at 40.
    right->onBreak.Call({100});
    EXPECT_EQ(right->watts, 100);
    EXPECT_EQ(room->Find("Right")->Get<Lamp>()->watts, 40);
    // Repair takes an int, and 1.5 is refused rather than cut to 1.
    EXPECT_THROW(right->CallMethod("Repair", {1.5f}), std::invalid_argument);
}

TEST(Templates, OneMayNameTheSettingsThatNameIt)
{
    const TemporaryFolder content;
    content.Write("Mains.yaml", "{ type: Wiring, fitting: Sconce }");
    content.Write("Sconce.yaml", "{ name: Sconce, Lamp: { bulb: ., wiring: Mains } }");
    Folders::AddContentRoot(content.Path());

    // Loading Mains needs Sconce, whose Lamp asks for Mains again before it is finished. The Lamp
    // must receive the very object being loaded, not a second one.
    const auto mains = Resources::Load<Wiring>("Mains");
    EXPECT_EQ(mains->fitting->Get<Lamp>()->wiring, mains);
}

TEST(Templates, AFileThatWouldGrowWithoutEndIsRefused)
{
    // Each line is a list that names the line before it twice. The first holds 2 items and the
    // 64th would hold 2^64 once expanded, although the text itself stays short.
    std::string doubling = "- &0 [x, x]\n";
    for (int i = 1; i < 64; ++i)
        doubling += fmt::format("- &{0} [*{1}, *{1}]\n", i, i - 1);
    EXPECT_THROW(ContentNode::Parse(doubling, "Room.yaml"), ContentError);

    const TemporaryFolder content;
    // The two values lead to each other, so looking up $wide has to stop with an error instead of
    // following the circle.
    content.Write("Theme.yaml", "wide: $tall\ntall: [1, $wide]");
    Folders::AddContentRoot(content.Path());
    EXPECT_THAT([] { Build("name: A\nscale: $wide"); },
                testing::ThrowsMessage<ContentError>(testing::EndsWith("Theme.yaml:1: 'wide' refers to itself")));
}

TEST(Templates, AFaultNamesItsFileAndLine)
{
    const struct {
        const char* yaml;
        const char* message;
    } cases[] = {
        {"name: A\ncomponents: [Lampe]", "Room.yaml:2: there is no component 'Lampe'"},
        {"name: A\nLamp:\n  bulb: .\n  wats: 1", "Room.yaml:4: Lamp has no field 'wats'"},
        {"name: A\nLamp: { bulb: Gone }", "Room.yaml:2: there is no SceneObject at 'Gone'"},
        {"name: A\ncomponents:\n  - Lamp", "Room.yaml:3: Lamp needs its field 'bulb'"},
        {"name: A\nLamp: { bulb: ., watts: 1.5 }", "Room.yaml:2: expected a whole number"},
        {"name: A\nLamp: { bulb: ., onBreak: Mend }", "Room.yaml:2: no component has the method 'Mend'"},
        {"Lamp: { bulb: Bulb }\nchildren: [use: Samples/Lamp, use: Samples/Lamp]", "Room.yaml:1: 'Bulb' could be"},
        {"use: Samples/Lamp\nwith: { volts: 1 }", "Room.yaml:2: the template has no parameter 'volts'"},
        {"name: A\nlayer: Nowhere", "Room.yaml:2: there is no layer 'Nowhere'"},
        {"name: A\nat: [1, 2\n", "Room.yaml:3: "},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { Build(yaml); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(message))) << yaml;
}

} // namespace
