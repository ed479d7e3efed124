/*
 * Checks which contacts are reported, to whom, how often and with which shapes touching. A witness
 * component writes down what it hears and can run a reaction in the middle of the callback. Tests
 * place solids, put witnesses beside them, run some time and compare the notes. The tables at the
 * end place boxes and capsules just short of touching and just past it, so a wrong margin or a
 * missed axis shows.
 */
#include "engine/physics/ContactListener.h"
#include "support/Frames.h"
#include "support/Solids.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Keeps enter, exit and collision notes in the order heard, with the other object's name. Stays
// are merely counted, since they repeat for as long as an overlap lasts.
struct ContactWitness : Component, ContactListener {
    void OnTriggerEntered(Collider& other) override { Note("enter", other); }
    void OnTriggerStayed(Collider&) override { ++stays; }
    void OnTriggerExited(Collider& other) override { Note("exit", other); }

    void OnCollisionStarted(const Collision& collision) override
    {
        speed = collision.relativeSpeed;
        Note("collide", *collision.other);
    }

    void Note(const char* what, Collider& other)
    {
        heard.push_back(fmt::format("{} {}", what, other.Object().Name()));
        // The reaction is copied before the call, because it may destroy this witness and with it
        // the stored function. Nothing of the witness is used after the call.
        if (const auto act = reaction)
            act(other);
    }

    std::vector<std::string> heard;
    std::function<void(Collider&)> reaction;
    int stays = 0;
    // Holds the speed of the latest collision; an earlier one is overwritten.
    float speed = 0;
};

Ref<ContactWitness> Witness(const Ref<Component>& beside)
{
    // Adds a new witness even if the object already has one, so two can listen side by side.
    return beside->Object().Add<ContactWitness>();
}

} // namespace

TEST(Contacts, ATriggerIsHeardOnBothSidesAndOnTheBody)
{
    const auto zone = BoxAt({}, Vector3(2));
    zone->SetTrigger(true);
    const auto body = ObjectAt({5, 0, 0})->Add<PhysicsBody>();
    body->SetKinematic(true);
    // The collider sits on a child of the body's object, so the body has to hear of contacts
    // through it.
    const auto head = ObjectAt({5, 0, 0}, "Head", &body->Object())->Add<SphereCollider>();
    const auto witnesses = {Witness(zone), Witness(head), Witness(body)};

    RunSeconds(0.1f);
    body->Object().SetPosition({1.4f, 0, 0});
    RunSeconds(1);
    // The head's centre is now about 0.57 m from the zone's edge, against 0.4 m from its face
    // before. It has left the zone, though their bounding boxes still overlap.
    body->Object().SetPosition({1.4f, 1.4f, 0});
    RunSeconds(0.1f);

    for (const auto& witness : witnesses) {
        const std::string other = &witness->Object() == &zone->Object() ? "Head" : "Box";
        EXPECT_THAT(witness->heard, ElementsAre("enter " + other, "exit " + other));
        // The overlap lasts one second, or about fifty steps, and the first of them is reported as
        // the entry instead of a stay.
        EXPECT_NEAR(witness->stays, 49, 1);
    }
}

TEST(Contacts, AListenerHearsAnOverlapFromWhenItJoinsUntilItGoes)
{
    const auto zone = BoxAt({}, Vector3(2));
    zone->SetTrigger(true);
    const auto body = ObjectAt({1.4f, 0, 0})->Add<PhysicsBody>();
    body->SetKinematic(true);
    const auto head = ObjectAt({1.4f, 0, 0}, "Head", &body->Object())->Add<SphereCollider>();
    const auto early = Witness(zone);
    const auto leaving = Witness(zone);
    RunSeconds(0.5f);
    // The zone's witness has listened for half a second already, so the comparison below counts
    // from here.
    const int staysBefore = early->stays;

    const auto onHead = Witness(head);
    const auto onBody = Witness(body);
    // Stands in the same place without a collider, so it has nothing to hear until the head
    // becomes its child.
    const auto newBody = ObjectAt({1.4f, 0, 0})->Add<PhysicsBody>();
    newBody->SetKinematic(true);
    const auto onNewBody = Witness(newBody);
    // One of two listeners on the zone goes, and the other must go on hearing as before.
    leaving->DestroyNow();
    RunSeconds(0.5f);

    EXPECT_THAT(early->heard, ElementsAre("enter Head"));
    EXPECT_THAT(onHead->heard, ElementsAre()) << "the pair had met before it joined";
    EXPECT_GT(onHead->stays, 20);
    EXPECT_EQ(onBody->stays, onHead->stays);
    EXPECT_EQ(early->stays - staysBefore, onHead->stays);

    // No component joins here: the head alone changes body.
    const int bodyStays = onBody->stays;
    const int headStays = onHead->stays;
    // The head doesn't move, so the overlap goes on; only the body that it belongs to changes.
    head->Object().SetParent(&newBody->Object());
    RunSeconds(0.5f);
    EXPECT_EQ(onBody->stays, bodyStays) << "the old body no longer hears the head's news";
    EXPECT_GT(onNewBody->stays, 20);
    EXPECT_EQ(onNewBody->stays, onHead->stays - headStays);
}

TEST(Contacts, WhoMeetsATrigger)
{
    enum Body { None, Kinematic, Resting, Shared };
    const struct {
        const char* why;
        Body body;
        bool trigger;
        const char* layer;
        bool meets;
    } cases[] = {
        {"another trigger", Kinematic, true, "Default", true},
        {"a body at rest", Resting, false, "Default", true},
        {"no body on either side", None, false, "Default", false},
        {"one body", Shared, false, "Default", false},
        {"layers that don't meet", Kinematic, false, "TankBumper", false},
    };
    for (const auto& [why, body, trigger, layer, meets] : cases) {
        const auto root = ObjectAt({});
        const auto other = BoxAt({}, Vector3(1), root);
        other->SetTrigger(trigger);
        other->Object().SetLayer(Layers::Find(layer));
        if (body != None) {
            // A shared body sits on the root, the parent of both boxes, so both belong to it.
            const auto added = (body == Shared ? *root : other->Object()).Add<PhysicsBody>();
            added->SetGravity(false);
            added->SetKinematic(body != Resting);
        }
        // Gives a resting body time to fall asleep before the zone appears, so the meeting must be
        // found without any movement.
        RunSeconds(3);

        const auto zone = BoxAt({}, Vector3(2), root);
        zone->SetTrigger(true);
        const auto witness = Witness(zone);
        RunSeconds(0.1f);
        // The bool counts as 1 or 0, so a case that meets must be heard exactly once.
        EXPECT_EQ(witness->heard.size(), meets) << why;
        root->DestroyNow();
    }
}

TEST(Contacts, ACollisionIsReportedOnceWithTheColliderAndTheSpeedOfImpact)
{
    const auto prop = Floor();
    prop->Object().Add<PhysicsBody>()->SetKinematic(true);
    const auto body = BallAt({0, 8, 0}, "Top");
    // The foot hangs below the ball as its child, so it lands first, and the note must name it and
    // not the body's own object.
    ObjectAt({0, 5.5f, 0}, "Foot", &body->Object())->Add<SphereCollider>();
    // If the body toppled, the ball on top would hit the floor too and add a second note.
    body->SetKeptUpright(true);
    const auto onProp = Witness(prop);
    const auto onBody = Witness(body);

    RunSeconds(5);
    EXPECT_THAT(onProp->heard, ElementsAre("collide Foot"));
    EXPECT_THAT(onBody->heard, ElementsAre("collide Box"));
    // A fall of 5 m gives the square root of 2 * 9.81 * 5, about 9.9 m/s.
    EXPECT_NEAR(onProp->speed, std::sqrt(2 * 9.81 * 5), 0.4);
}

TEST(Contacts, AListenerMayEndWhateverItLikes)
{
    // Each ending runs with and without a trigger and on either side of the contact, which makes
    // 32 small worlds in all.
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& object) { object.DestroyNow(); },
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Get<Collider>()->DestroyNow(); },
        [](SceneObject& object) { object.GetOrAdd<PhysicsBody>()->DestroyNow(); },
        [](SceneObject& object) { object.Get<Collider>()->SetEnabled(false); },
        [](SceneObject& object) { object.GetOrAdd<PhysicsBody>()->SetEnabled(false); },
        [](SceneObject& object) { object.GetOrAdd<PhysicsBody>()->SetKinematic(true); },
    };
    const CapturedLog log;
    for (const auto& ending : endings) {
        for (const bool trigger : {false, true}) {
            for (const bool endsItself : {false, true}) {
                const auto root = ObjectAt({});
                int calls = 0;
                Floor(root)->SetTrigger(trigger);
                for (int index = 0; index < 4; ++index) {
                    const auto ball = BallAt({index * 0.9f, 0.6f, 0});
                    ball->Object().SetParent(root);
                    // The reference to the ball's object is held by value, because the loop's own
                    // variable is gone when the reaction runs.
                    Witness(ball)->reaction = [&, own = Ref(&ball->Object())](Collider& other) {
                        ++calls;
                        SceneObject& victim = endsItself ? *own : other.Object();
                        // Further contacts may arrive after a victim has lost its collider, and
                        // several endings use that collider without asking.
                        if (victim.Get<Collider>())
                            ending(victim);
                    };
                }
                RunSeconds(0.5f);
                // Without any contact the endings would not have run, and the empty error log
                // would prove nothing.
                EXPECT_GT(calls, 0);
                root->DestroyNow();
            }
        }
    }
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST(Contacts, BoxesMeetAtTheirSharpEdgesAndCornersAndNoFurther)
{
    // Cubes of 1 m. The turned pair stands on an edge each, the upper one across the lower, so that only the axis
    // across both edges parts them.
    const Quaternion onEdgeAlongX = Euler(45, 0, 0);
    const Quaternion onEdgeAlongZ = Euler(0, 0, 45);
    // A 1 m cube on its edge reaches half its face's diagonal, about 0.707 m, up and down from its
    // centre. Two of them touch at the square root of 2, about 1.414 m.
    const float edgeToEdge = std::sqrt(2.f);
    const struct {
        const char* what;
        Quaternion lowerTurn, upperTurn;
        Vector3 upper;
        bool meet;
    } cases[] = {
        {"faces a little apart", NO_ROTATION, NO_ROTATION, {1.01f, 0, 0}, false},
        {"faces a little into each other", NO_ROTATION, NO_ROTATION, {0.99f, 0.3f, 0.2f}, true},
        {"edges just crossing", NO_ROTATION, NO_ROTATION, {0.995f, 0.995f, 0}, true},
        {"corners just apart", NO_ROTATION, NO_ROTATION, {1.005f, 1.005f, 1.005f}, false},
        {"crossed edges a little apart", onEdgeAlongX, onEdgeAlongZ, {0, edgeToEdge + 0.01f, 0}, false},
        {"crossed edges a little into each other", onEdgeAlongX, onEdgeAlongZ, {0, edgeToEdge - 0.01f, 0}, true},
        {"one inside the other", onEdgeAlongX, NO_ROTATION, {0.1f, 0, 0}, true},
    };
    for (const auto& [what, lowerTurn, upperTurn, upper, meet] : cases) {
        const auto lower = BoxAt({}, Vector3(1));
        lower->SetTrigger(true);
        lower->Object().SetRotation(lowerTurn);
        const auto other = BoxAt(upper, Vector3(1));
        other->Object().SetRotation(upperTurn);
        other->Object().Add<PhysicsBody>()->SetKinematic(true);
        const auto witness = Witness(lower);
        RunSeconds(0.1f);
        EXPECT_EQ(witness->heard.size(), meet ? 1u : 0u) << what;
        // Both go at once, so the next case's boxes, placed round the same origin, meet only each
        // other.
        lower->Object().DestroyNow();
        other->Object().DestroyNow();
    }
}

TEST(Contacts, ACapsuleMeetsABoxWithinItsRadiusOfAFaceEdgeOrCorner)
{
    // A cube of 1 m and a capsule of radius 0.2 whose ends' centres are 2 m apart.
    const Quaternion lying = Euler(0, 0, 90);
    // The cube's faces are 0.5 m out, so a face is touched at 0.7. At 0.65 both ways the upright
    // edge is 0.15 * 1.414, about 0.21 m away, and at 0.63 about 0.18. Lying at x 1.7, the near
    // end's centre is at 0.7, 0.6, about 0.22 m from the top edge; at x 1.6 it is about 0.14.
    const struct {
        const char* what;
        Vector3 at;
        Quaternion turn;
        bool meet;
    } cases[] = {
        {"beside a face, a little apart", {0.71f, 0, 0}, NO_ROTATION, false},
        {"beside a face, a little into it", {0.69f, 0.9f, 0}, NO_ROTATION, true},
        {"by an upright edge, a little apart", {0.65f, 0, 0.65f}, NO_ROTATION, false},
        {"by an upright edge, a little into it", {0.63f, 0, 0.63f}, NO_ROTATION, true},
        {"an end over the top edge, a little apart", {1.7f, 0.6f, 0}, lying, false},
        {"an end over the top edge, a little into it", {1.6f, 0.6f, 0}, lying, true},
        {"right through it", {0, 0, 0}, lying, true},
    };
    for (const auto& [what, at, turn, meet] : cases) {
        const auto box = BoxAt({}, Vector3(1));
        box->SetTrigger(true);
        const auto capsule = ObjectAt(at)->Add<CapsuleCollider>();
        capsule->SetRadius(0.2f);
        // The height includes both round ends: 2 m between their centres and 0.2 at each end.
        capsule->SetHeight(2.4f);
        capsule->Object().SetRotation(turn);
        capsule->Object().Add<PhysicsBody>()->SetKinematic(true);
        const auto witness = Witness(box);
        RunSeconds(0.1f);
        EXPECT_EQ(witness->heard.size(), meet ? 1u : 0u) << what;
        box->Object().DestroyNow();
        capsule->Object().DestroyNow();
    }
}
