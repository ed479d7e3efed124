/*
 * Draws small scenes in a headless window of 320 by 160 and judges them by single pixels, by the
 * counts of draw calls and triangles, and, for the sun, by the shadow area that a View works out.
 * SeenAt finds the pixel of a world point through the main camera and captures the screen to read
 * it; each capture also renews Graphics::Statistics, so a count belongs to the capture before it.
 * The window, the scene and the quality preset are shared by the whole process, and the fixture
 * puts them back after each test. A test that loads the showroom uses that scene's camera in place
 * of the fixture's.
 */
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/View.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLACK{0, 0, 0, 255};

// A flat square two units wide. Its bounds follow the position but neither rotation nor scale, so
// the tests place cards by moving them alone.
struct Card : Drawable {
    Bounds WorldBounds() const override { return {Object().Position(), {2, 2, 0}}; }
    void AddQuads(QuadBatch& batch) override
    {
        const Quad quad = Quad::Upright({-1, -1}, {1, 1});
        batch.Add(style, {&quad, 1}, Object().LocalToWorld());
    }

    QuadStyle style;
};

class Drawing : public testing::Test {
protected:
    // The members further down are built before this body runs, so their initialisers must not
    // need the open window.
    Drawing()
    {
        Window::Open({.size = glm::ivec2(320, 160), .headless = true, .limitFrameRate = false});
        red.Fill(RED);
        green.Fill(GREEN);
        camera->background = Color::BLACK;
        // With 90 degrees, half the height in view equals the distance, and half the width is
        // twice that: at a distance of 9, the view reaches 9 up and 18 to the side. The tests
        // place things by these numbers.
        camera->fieldOfView = 90;
        camera->Object().SetTag("MainCamera");
    }

    // Whatever a test leaves in the scene, or however it leaves the level, the next one in this process starts clean.
    ~Drawing() override
    {
        for (const Ref<SceneObject>& root : Scenes::Roots())
            root->DestroyNow();
        Graphics::SetPreset(preset);
        Window::Close();
    }

    static Ref<Card> AddCard(Vector3 position, const QuadStyle& style)
    {
        const Ref<Card> card = SceneObject::Create("Card")->Add<Card>();
        card->Object().SetPosition(position);
        card->style = style;
        return card;
    }

    // The unlit material makes a box in view exactly WHITE_PIXEL, whatever the light. The box is
    // one unit wide, so at z = 9 its near face lies at 8.5, the depth many tests look at.
    Ref<MeshRenderer> AddBox(Vector3 position)
    {
        const Ref<MeshRenderer> box = SceneObject::Create("Box")->Add<MeshRenderer>();
        box->Object().SetPosition(position);
        box->SetMesh(Resources::Load<Mesh>("Meshes/Box"));
        box->SetMaterial(unlit);
        return box;
    }

    // The point just selects the pixel; whatever is drawn in front of it is what gets read. It
    // must lie on the screen.
    Pixel SeenAt(Vector3 point) const
    {
        const Vector3 pixel = Camera::Main()->WorldToScreen(point);
        return Screen::Capture()->PixelAt(ToInt(pixel.x), ToInt(pixel.y));
    }

    void LoadShowroom()
    {
        // The scene brings its own camera, so the fixture's has to go. From here on a test must
        // use Camera::Main() and not the member.
        camera->Object().DestroyNow();
        Scenes::Load("Showroom");
        RunFrames(2);
    }

    // Read before the test body can change it, so that the destructor can go back to it.
    const int preset = Graphics::Preset();
    Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    std::shared_ptr<Material> unlit = std::make_shared<Material>(*Shader::Find("Unlit"));
    Texture red{1, 1};
    Texture green{1, 1};
};

TEST_F(Drawing, CamerasConvertBetweenWorldViewportAndScreen)
{
    camera->Object().SetPose({1, 0, 0}, Euler(0, 90, 0));
    // The third screen coordinate is the distance along the view, negative behind the camera. The
    // camera stands at x = 1 and looks along x, so {11, 5, -20} is 10 ahead, 5 up and 20 to the
    // right: the right edge at 320, and half of the upper half at 120.
    const struct {
        bool orthographic;
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {false, {11, 0, 0}, {160, 80, 10}},
        {false, {11, 5, -20}, {320, 120, 10}},
        {false, {-3, 0, 0}, {160, 80, -4}},
        {true, {8, -5, 5}, {80, 0, 7}},
    };
    for (const auto& [orthographic, world, screen] : cases) {
        camera->orthographic = orthographic;
        EXPECT_LT(Distance(camera->WorldToScreen(world), screen), 0.01f) << screen.z;
        EXPECT_LT(Distance(camera->ScreenToWorld(screen), world), 0.01f) << screen.z;
        const Ray ray = camera->ScreenRay(screen);
        // The cross product vanishes when the point lies on the ray's line, on either side of its
        // origin, so this holds for the point behind the camera too.
        EXPECT_LT(Length(Cross(ray.direction, world - ray.origin)), 0.01f) << screen.z;
    }
}

TEST_F(Drawing, WhatIsSeenIsWhatIsDrawn)
{
    const std::pair<const char*, std::function<void(MeshRenderer&)>> waysToHide[] = {
        {"switched off", [](MeshRenderer& box) { box.SetEnabled(false); }},
        {"behind", [](MeshRenderer& box) { box.Object().SetPosition({0, 0, -9}); }},
        {"beyond the far plane", [](MeshRenderer& box) { box.Object().SetPosition({0, 0, 2000}); }},
        {"not in the mask", [](MeshRenderer& box) { box.Object().SetLayer(3); }},
        {"beyond its layer's distance", [](MeshRenderer& box) { box.Object().SetLayer(4); }},
    };
    camera->layerMask = ~(1 << 3);
    // The box stands at 9, so moving it to layer 4 puts it beyond this limit of 5.
    camera->cullDistances[4] = 5;
    // Once drawn alone and once from a batch: each way of hiding must also reach a box that has
    // already been batched.
    for (const bool isStatic : {false, true}) {
        for (const auto& [why, hide] : waysToHide) {
            const Ref<MeshRenderer> box = AddBox({0, 0, 9});
            box->SetStatic(isStatic);
            EXPECT_TRUE(box->IsSeen()) << why;
            EXPECT_EQ(SeenAt({0, 0, 9}), WHITE_PIXEL) << why;
            hide(*box);
            // Asked before the next capture, so IsSeen has to answer for the scene as it is now,
            // not as it was last drawn.
            EXPECT_FALSE(box->IsSeen()) << why;
            EXPECT_EQ(SeenAt({0, 0, 9}), BLACK) << why;
            EXPECT_EQ(Graphics::Statistics().drawCalls, 0) << why;
            box->Object().DestroyNow();
        }
    }
}

TEST_F(Drawing, StaticMeshesShareADrawCallUntilOneIsRepainted)
{
    std::vector<Ref<MeshRenderer>> boxes;
    for (int x = 0; x < 10; ++x)
        boxes.emplace_back(AddBox({x, 0, 9}))->SetStatic(true);
    EXPECT_EQ(SeenAt({3, 0, 8.5f}), WHITE_PIXEL);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);

    // OwnMaterial sets this box apart from the material it shared, so it needs a call of its own
    // beside the one for the other nine.
    boxes[3]->OwnMaterial()->SetColor("_Color", Color::RED);
    EXPECT_EQ(SeenAt({3, 0, 8.5f}), RED);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
}

TEST_F(Drawing, AStaticBatchSendsOnlyThePiecesInView)
{
    // One neighbourhood: five boxes ahead, five far off to the side. Apart, each box in view is sent in a call of its
    // own, without its faces turned away; the batch must send no more than that.
    std::vector<Ref<MeshRenderer>> boxes;
    for (int x = 0; x < 5; ++x) {
        boxes.push_back(AddBox({x, 0, 9}));
        boxes.push_back(AddBox({40 + x, 0, 2}));
    }
    const Vector3 aside(42, 0, -7);
    // First without batches, to learn how many triangles each view needs. From the origin the view
    // reaches 4 to the side at z = 2, far short of x = 40; from x = 42 it reaches about 33 at the
    // other row, which is at least 37 away.
    EXPECT_EQ(SeenAt({0, 0, 8.5f}), WHITE_PIXEL);
    const int ahead = Graphics::Statistics().triangles;
    camera->Object().SetPosition(aside);
    EXPECT_EQ(SeenAt({40, 0, 1.5f}), WHITE_PIXEL);
    const int fromAside = Graphics::Statistics().triangles;
    // Two counts of zero would make the comparisons below pass without proving anything.
    ASSERT_GT(ahead, 0);
    ASSERT_GT(fromAside, 0);

    for (const Ref<MeshRenderer>& box : boxes)
        box->SetStatic(true);
    EXPECT_EQ(SeenAt({40, 0, 1.5f}), WHITE_PIXEL);
    EXPECT_EQ(SeenAt({44, 0, 1.5f}), WHITE_PIXEL);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    // Equal to the count for single boxes: the row out of view and the faces turned away are left
    // out, though everything is now one batch.
    EXPECT_EQ(Graphics::Statistics().triangles, fromAside);

    camera->Object().SetPosition({0, 0, 0});
    EXPECT_EQ(SeenAt({0, 0, 8.5f}), WHITE_PIXEL);
    EXPECT_EQ(SeenAt({4, 0, 8.5f}), WHITE_PIXEL);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().triangles, ahead);
}

TEST_F(Drawing, TheFacesTurnedTowardsAMovedCameraAreDrawn)
{
    // Each view sees a face that the one before saw from behind: a face left out for an earlier view, or one of a
    // mirrored box taken the wrong way round, shows the black behind it.
    const struct {
        Vector3 eye;
        float heading;
        Vector3 seen;
    } views[] = {{{0, 0, 0}, 0, {0, 0, 8.5f}}, {{0, 0, 18}, 180, {0, 0, 9.5f}}, {{9, 0, 9}, -90, {0.5f, 0, 9}}};
    for (const bool isStatic : {false, true}) {
        // A scale of -1 mirrors the box and so reverses the winding of its faces.
        for (const float across : {1.0f, -1.0f}) {
            const Ref<MeshRenderer> box = AddBox({0, 0, 9});
            box->Object().SetLocalScale({across, 1, 1});
            box->SetStatic(isStatic);
            // The box stays while the camera moves round it, so choices made for one view are put
            // to the test by the next.
            for (const auto& [eye, heading, seen] : views) {
                camera->Object().SetPose(eye, Euler(0, heading, 0));
                EXPECT_EQ(SeenAt(seen), WHITE_PIXEL) << isStatic << across << heading;
            }
            box->Object().DestroyNow();
        }
    }
}

TEST_F(Drawing, AStaticPieceThatTheViewsEdgeCutsIsDrawn)
{
    // Each plank's middle lies outside the view, and a box behind the camera shares its batch.
    const struct {
        const char* why;
        Vector3 middle;
        Vector3 size;
        Vector3 seen;
    } cases[] = {
        {"the right edge", {20, 0, 9}, {10, 1, 1}, {16, 0, 8.5f}},
        {"the left edge", {-20, 0, 9}, {10, 1, 1}, {-16, 0, 8.5f}},
        {"the top edge", {0, 10, 9}, {1, 10, 1}, {0, 7.5f, 8.5f}},
    };
    // The first plank reaches from x = 15 to 25, and at its near face the view ends at 17, so its
    // middle is outside and a strip two wide is inside. Judging by the middle alone would drop it.
    for (const auto& [why, middle, size, seen] : cases) {
        const Ref<MeshRenderer> plank = AddBox(middle);
        plank->Object().SetLocalScale(size);
        plank->SetStatic(true);
        EXPECT_EQ(SeenAt(seen), WHITE_PIXEL) << why;
        // The plank's batch on its own, without its faces turned away.
        const int alone = Graphics::Statistics().triangles;
        EXPECT_GT(alone, 0) << why;

        const Ref<MeshRenderer> behind = AddBox({0, 0, -9});
        behind->SetStatic(true);
        EXPECT_EQ(SeenAt(seen), WHITE_PIXEL) << why;
        // The box behind must not add a single triangle, although it belongs to the same batch.
        EXPECT_EQ(Graphics::Statistics().triangles, alone) << why;
        plank->Object().DestroyNow();
        behind->Object().DestroyNow();
    }
}

TEST_F(Drawing, ShadowsOfManyMaterialsAndOfCopiesOfOneMeshTakeOneDrawCall)
{
    Graphics::SetPreset(2);
    // Turned straight down, so a shadow falls exactly below what casts it.
    SceneObject::Create("Sun")->Add<Sun>()->Object().SetEulerAngles({90, 0, 0});
    const Ref<MeshRenderer> ground = AddBox({0, -0.5f, 0});
    ground->Object().SetLocalScale({20, 1, 20});
    ground->SetMaterial(Material::Default());
    // It would otherwise be drawn into the shadow map as well and blur the count of calls for the
    // casters.
    ground->castShadows = false;
    camera->Object().SetPose({0, 3, 0}, Euler(90, 0, 0));
    const Pixel inTheSun = SeenAt({-1.5f, 0, 0});

    // Above and behind the camera: only their shadows are seen.
    for (const bool isStatic : {true, false}) {
        std::vector<Ref<MeshRenderer>> casters;
        for (int x = 0; x < 10; ++x) {
            // The ten boxes overlap and together cover x from 0.55 to 2.45. That shades the point
            // at 1.5 and leaves the one at -1.5 in the sun.
            casters.push_back(AddBox({x * 0.1f + 1.05f, 5, 0}));
            casters.back()->SetStatic(isStatic);
            // Each box gets a material of its own, which would keep them apart in the picture;
            // their shadows must join all the same.
            casters.back()->OwnMaterial()->SetColor("_Color", Color(x / 10.0f, 0, 0, 1));
        }
        const Pixel inTheShade = SeenAt({1.5f, 0, 0});
        EXPECT_LT(inTheShade.r + inTheShade.g + inTheShade.b, inTheSun.r + inTheSun.g + inTheSun.b) << isStatic;
        EXPECT_EQ(SeenAt({-1.5f, 0, 0}), inTheSun) << isStatic;
        EXPECT_EQ(Graphics::Statistics().drawCalls, 2) << "the ground, and one for all shadows; static " << isStatic;
        for (const Ref<MeshRenderer>& caster : casters)
            caster->Object().DestroyNow();
    }
}

TEST_F(Drawing, TheStillSceneryKeepsItsShadowWhileWhatMovesCastsItsOwnEachFrame)
{
    Graphics::SetPreset(2);
    SceneObject::Create("Sun")->Add<Sun>()->Object().SetEulerAngles({90, 0, 0});
    const Ref<MeshRenderer> ground = AddBox({0, -0.5f, 0});
    ground->Object().SetLocalScale({20, 1, 20});
    ground->SetMaterial(Material::Default());
    ground->castShadows = false;
    ground->SetStatic(true);
    camera->Object().SetPose({0, 3, 0}, Euler(90, 0, 0));
    const Pixel inTheSun = SeenAt({0, 0, 0});
    // Each call captures the screen and so draws a frame. The loops below therefore also test
    // frames in which a kept shadow is used again.
    const auto shaded = [&](Vector3 point) {
        const Pixel seen = SeenAt(point);
        return seen.r + seen.g + seen.b < inTheSun.r + inTheSun.g + inTheSun.b;
    };

    // Above and behind the camera: only their shadows are seen.
    const Ref<MeshRenderer> wall = AddBox({1.5f, 5, 0});
    wall->SetStatic(true);
    const Ref<MeshRenderer> walker = AddBox({-1.5f, 5, 0});
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(shaded({1.5f, 0, 0})) << frame;
        EXPECT_TRUE(shaded({-1.5f, 0, 0})) << frame;
    }
    // Counted in the last capture of the loop, long after the wall's shadow was first drawn.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2) << "the ground and the walker's shadow; the wall's is kept";

    // A shadow kept from earlier frames must not hold a trace of what moves, nor be lost when it
    // does.
    walker->Object().SetPosition({-1.5f, 5, 1.5f});
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(shaded({-1.5f, 0, 1.5f})) << frame;
        EXPECT_FALSE(shaded({-1.5f, 0, 0})) << "no shadow is left where the walker was; frame " << frame;
        EXPECT_TRUE(shaded({1.5f, 0, 0})) << frame;
    }

    wall->Object().DestroyNow();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_FALSE(shaded({1.5f, 0, 0})) << "the shadow goes with the wall; frame " << frame;
}

TEST_F(Drawing, ShadowsTurnedOffAndOnAgainFallAsBefore)
{
    Graphics::SetPreset(2);
    SceneObject::Create("Sun")->Add<Sun>()->Object().SetEulerAngles({90, 0, 0});
    const Ref<MeshRenderer> ground = AddBox({0, -0.5f, 0});
    ground->Object().SetLocalScale({20, 1, 20});
    ground->SetMaterial(Material::Default());
    ground->castShadows = false;
    ground->SetStatic(true);
    camera->Object().SetPose({0, 3, 0}, Euler(90, 0, 0));
    // One still caster and one that counts as moving, since their shadows are kept in different
    // ways and both have to come back.
    AddBox({1.5f, 5, 0})->SetStatic(true);
    AddBox({-1.5f, 5, 0});
    const auto shadowsFall = [&] {
        const Pixel wall = SeenAt({1.5f, 0, 0});
        const Pixel walker = SeenAt({-1.5f, 0, 0});
        // The sunlit ground is measured anew each time, because another preset may light it
        // differently.
        const Pixel sunlit = SeenAt({0, 0, 1.5f});
        return wall.g < sunlit.g && walker.g < sunlit.g;
    };
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(shadowsFall()) << frame;

    // Low has no sun shadows: the maps are given back, and made anew when shadows return.
    Graphics::SetPreset(0);
    // A frame has to be drawn at this level before the shadows are asked for again, or the maps
    // would never be without use.
    Screen::Capture();
    EXPECT_FALSE(shadowsFall());
    Graphics::SetPreset(2);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(shadowsFall()) << frame;
}

TEST_F(Drawing, TheSunsShadowMapSpendsItselfOnASmallSceneAndHoldsStillAsTheCameraTurns)
{
    SceneObject::Create("Sun")->Add<Sun>()->Object().SetEulerAngles({56, 28, 0});
    const auto addScenery = [&](float size) {
        const Ref<MeshRenderer> floor = AddBox({0, -0.5f, 0});
        floor->Object().SetLocalScale({size, 1, size});
        floor->SetStatic(true);
        return floor;
    };
    // Builds the view without drawing it; its shadows are empty when there is no area to cover.
    const auto areaSeenFrom = [](const Camera& camera, const StaticBatches& statics) {
        QuadBatch quads;
        const View view(camera, statics, quads);
        return view.shadows;
    };
    // A corner of the box is whole in shadow when it lies within the inner seven eighths of the area.
    const auto coversWhole = [](const ShadowArea& area, const Bounds& box) {
        // The three bits of the number choose the side on each axis, so 0 to 7 go through all
        // eight corners.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point =
                box.center + box.Extents() * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            // The area spans -1 to 1 on both axes, which makes 0.875 the inner seven eighths.
            const Vector4 place = area.viewProjection * Vector4(point, 1);
            if (std::max(std::abs(place.x), std::abs(place.y)) > 0.875f)
                return false;
        }
        return true;
    };
    // Where the map lies across the sun's rays; its depth may follow the camera.
    const auto across = [](const ShadowArea& area) {
        std::array<Vector2, 4> rows;
        // Takes the x and y parts of each column and leaves out the depth.
        for (int column = 0; column < 4; ++column)
            rows[column] = Vector2(area.viewProjection[column]);
        return rows;
    };

    const struct {
        const char* why;
        int preset;
        bool littleMemory;
        float scenery; // The width of the static floor, none when 0.
        float widest;  // Of the area.
        float narrowest;
    } cases[] = {
        {"a room at High: not the 72 m square", 3, false, 12, 20, 12},
        {"a room with the hangar's low-memory rule: its 12 m square", 3, true, 30, 12, 12},
        {"a field wider than the square: all of it", 3, false, 200, 72, 72},
        {"no static scenery: all of it", 3, false, 0, 72, 72},
    };
    for (const auto& [why, preset, littleMemory, scenery, widest, narrowest] : cases) {
        // Also undoes what a low-memory case before wrote into the current settings; the case
        // after it expects the whole 72 again.
        Graphics::SetPreset(preset);
        if (littleMemory) {
            Graphics::Current().shadowDistance = 10;
            Graphics::Current().shadowResolution = ShadowResolution::Low;
        }
        const Ref<MeshRenderer> floor = scenery > 0 ? addScenery(scenery) : Ref<MeshRenderer>();
        const Ref<MeshRenderer> soldier = AddBox({0, 1, 0});
        StaticBatches statics;
        // The batches know nothing of the new floor until they are refreshed, and the area is
        // fitted to them.
        statics.Refresh();

        std::optional<ShadowArea> first;
        for (const float yaw : {0.f, 35.f, 90.f, 200.f}) {
            // Circles the soldier four units from a point 1.5 above the ground, always looking at
            // that point from a little above.
            camera->Object().SetPose(Vector3(0, 1.5f, 0) - Euler(20, yaw, 0) * Vector3(0, 0, 4), Euler(20, yaw, 0));
            const std::optional<ShadowArea> area = areaSeenFrom(*camera, statics);
            ASSERT_TRUE(area) << why;
            // The width of one texel times the number of texels along a side.
            const float width = area->texelSize * static_cast<float>(area->mapSize);
            EXPECT_LE(width, widest + 0.01f) << why << ", yaw " << yaw;
            EXPECT_GE(width, narrowest - 0.01f) << why << ", yaw " << yaw;
            EXPECT_TRUE(coversWhole(*area, soldier->WorldBounds())) << why << ", yaw " << yaw;
            // The wider floors reach beyond the map and can't be covered whole; for them the
            // soldier alone has to be.
            if (scenery > 0 && scenery <= 12)
                EXPECT_TRUE(coversWhole(*area, floor->WorldBounds())) << why << ", yaw " << yaw;
            // Exact equality, not nearness: any change from one yaw to the next would make the
            // shadow edges shimmer as the player looks around.
            if (scenery > 0 && scenery <= 12 && first)
                EXPECT_EQ(across(*area), across(*first)) << why << ": it stands still, yaw " << yaw;
            first = first ? first : area;
        }
        if (floor)
            floor->Object().DestroyNow();
        soldier->Object().DestroyNow();
    }
    Graphics::SetPreset(2);
}

TEST_F(Drawing, TheSunsShadowMapFollowsTheStaticSceneryAsItComesAndGoes)
{
    SceneObject::Create("Sun")->Add<Sun>()->Object().SetEulerAngles({56, 28, 0});
    Graphics::SetPreset(3);
    const auto addStatic = [&](Vector3 position, float size) {
        const Ref<MeshRenderer> piece = AddBox(position);
        piece->Object().SetLocalScale({size, 1, size});
        piece->SetStatic(true);
        return piece;
    };
    // The batches live as long as the window does, and are refreshed before each frame is drawn.
    StaticBatches statics;
    // Refreshes first, so each measurement sees the pieces added, switched off or destroyed since
    // the last one.
    const auto width = [&] {
        statics.Refresh();
        QuadBatch quads;
        const View view(*camera, statics, quads);
        return view.shadows->texelSize * static_cast<float>(view.shadows->mapSize);
    };

    const Ref<MeshRenderer> room = addStatic({0, -0.5f, 0}, 8);
    const float roomOnly = width();
    EXPECT_LT(roomOnly, 16.f);

    const Ref<MeshRenderer> shed = addStatic({20, -0.5f, 0}, 8);
    // The two pieces together stretch from -4 to 24, 28 units in place of 8.
    EXPECT_GT(width(), roomOnly + 10) << "a piece added later widens it";
    shed->Object().SetActive(false);
    EXPECT_FLOAT_EQ(width(), roomOnly) << "one switched off leaves it";
    // Switched on again first, so that it is an active piece that gets destroyed.
    shed->Object().SetActive(true);
    shed->Object().DestroyNow();
    EXPECT_FLOAT_EQ(width(), roomOnly) << "one destroyed leaves it";

    room->Object().DestroyNow();
    EXPECT_FLOAT_EQ(width(), 72.f) << "without static scenery, the whole square";
    addStatic({0, -0.5f, 0}, 8);
    EXPECT_FLOAT_EQ(width(), roomOnly) << "scenery that comes back narrows it again";
    Graphics::SetPreset(2);
}

TEST_F(Drawing, OverAFieldTheSunsShadowMapFollowsTheWalkerByWholeTexels)
{
    SceneObject::Create("Sun")->Add<Sun>()->Object().SetEulerAngles({56, 28, 0});
    Graphics::SetPreset(3);
    const Ref<MeshRenderer> field = AddBox({0, -0.5f, 0});
    field->Object().SetLocalScale({200, 1, 200});
    field->SetStatic(true);
    StaticBatches statics;
    statics.Refresh();

    // Out to the field's edge, where the map stops following him so as to stay over the field.
    std::optional<Vector2> within;
    for (float x = 0; x < 99; x += 7.3f) {
        for (const float yaw : {0.f, 75.f, 160.f}) {
            camera->Object().SetPose({x, 1.7f, x * 0.4f}, Euler(15, yaw, 0));
            QuadBatch quads;
            const View view(*camera, statics, quads);
            const ShadowArea& area = *view.shadows;
            ASSERT_FLOAT_EQ(area.texelSize * static_cast<float>(area.mapSize), 72);
            // A point that stands still lies at the same place within its texel, or the edges of shadows would crawl.
            const Vector2 texel = (Vector2(area.viewProjection * Vector4(3.1f, 0, -2.7f, 1)) * 0.5f + 0.5f) *
                                  static_cast<float>(area.mapSize);
            // The first view sets the fraction that every later one is held to.
            within = within ? within : glm::fract(texel);
            // Measures the shorter way round, since fractions just above 0 and just below 1 are
            // neighbours: 0.01 against 0.99 gives -0.98, and so a drift of 0.02.
            const Vector2 drift = glm::fract(texel - *within + 0.5f) - 0.5f;
            EXPECT_LT(glm::length(drift), 0.01f) << "at " << x << ", yaw " << yaw;
            // And the walker, at the field's edge too, has his shadow.
            const Vector4 feet = area.viewProjection * Vector4(x, 0, x * 0.4f, 1);
            EXPECT_LT(std::max(std::abs(feet.x), std::abs(feet.y)), 0.875f) << "at " << x << ", yaw " << yaw;
        }
    }
    Graphics::SetPreset(2);
}

TEST_F(Drawing, AFigureIsOneDrawCallAndItsPartsFollowTheirJoints)
{
    const Ref<SceneObject> puppet = Resources::Spawn("Samples/Puppet", {.position = Vector3(0, 0, 3)});
    puppet->GetInChildren<MeshRenderer>()->SetMaterial(unlit);
    // Switched off so that nothing but the figure itself is drawn and counted.
    puppet->GetInChildren<MeshRenderer>()->contactShadow = 0;
    EXPECT_EQ(SeenAt({2, 0, 3}), BLACK);
    // Moves one joint, not the renderer. The arm has to appear there while the figure remains a
    // single mesh.
    puppet->Find("Arm")->SetPose({2, 0.3f, 3}, NO_ROTATION);
    EXPECT_EQ(SeenAt({2, 0, 3}), WHITE_PIXEL);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

TEST_F(Drawing, QuadsGoByOrderThenDepthAndJoinWhereThatDoesNotShow)
{
    camera->orthographic = true;
    // Here the nearer red wins although the green was added later. In the pair at x = 0 the higher
    // order wins although it lies farther away.
    AddCard({-6, 0, 5}, {.texture = &red});
    AddCard({-6, 0, 6}, {.texture = &green});
    AddCard({0, 0, 9}, {.texture = &green, .order = 1});
    AddCard({0, 0, 2}, {.texture = &red});
    for (int x = 3; x < 10; x += 3) {
        // Same order and same depth: the card added last lies on top.
        AddCard({x, 3, 4}, {.texture = &green, .order = x});
        AddCard({x, 3, 4}, {.texture = &red, .order = x});
    }
    EXPECT_EQ(SeenAt({-6, 0, 1}), RED);
    EXPECT_EQ(SeenAt({0, 0, 1}), GREEN);
    EXPECT_EQ(SeenAt({6, 3, 1}), RED);
    // The ten cards fit into three calls: the greens at -6, 3, 6 and 9, then the five reds, then
    // the green at 0, which has to wait for the red below it.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(Drawing, QuadsAreClippedMaskedAndHiddenByWalls)
{
    camera->orthographic = true;
    // The card reaches from -7 to -5 and the clip starts at -6, so its left half is cut off.
    AddCard({-6, 0, 5}, {.texture = &red, .clip = ClipArea{{-6, -9}, {9, 9}}});
    // The mask covers x from 0 to 2 and goes first by its order, so the red card after it shows
    // only on its left half.
    AddCard({1, 0, 4}, {.blend = QuadBlend::Mask, .order = -1});
    AddCard({0, 0, 5}, {.texture = &red});
    EXPECT_EQ(SeenAt({-6.5f, 0, 1}), BLACK);
    EXPECT_EQ(SeenAt({-5.5f, 0, 1}), RED);
    EXPECT_EQ(SeenAt({-0.5f, 0, 1}), RED);
    EXPECT_EQ(SeenAt({0.5f, 0, 1}), BLACK);

    AddBox({6, 0, 3});
    const Ref<Card> marker = AddCard({6, 0, 5}, {.texture = &red});
    EXPECT_EQ(SeenAt({6, 0, 1}), WHITE_PIXEL);
    marker->style.throughWalls = true;
    EXPECT_EQ(SeenAt({6, 0, 1}), RED);

    // A change to a texture already in use has to reach the next capture without any further call.
    red.SetPixel(0, 0, GREEN);
    EXPECT_EQ(SeenAt({6, 0, 1}), GREEN);
}

TEST_F(Drawing, ALaterCameraDrawsOverAnEarlierOne)
{
    AddBox({0, 0, 2});
    AddCard({1, 0, 50}, {.texture = &red})->Object().SetLayer(2);
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->Add<Camera>();
    // The overlay has no perspective: the first point lies about 11 pixels right of the middle,
    // which is 0.67 units here and so on the card from 0 to 2. The second lies as far to the left,
    // beside it.
    overlay->orthographic = true;
    overlay->layerMask = 1 << 2;
    overlay->backdrop = Backdrop::None;
    overlay->order = 1;
    Graphics::Current().antiAliasing = 4;
    EXPECT_EQ(SeenAt({0.2f, 0, 1.5f}), RED);
    EXPECT_EQ(SeenAt({-0.2f, 0, 1.5f}), WHITE_PIXEL);
    // Drawn first now, so the main camera's own backdrop and box cover it.
    overlay->order = -1;
    EXPECT_EQ(SeenAt({0.2f, 0, 1.5f}), WHITE_PIXEL);
}

TEST_F(Drawing, ATransparentCaptureHasNoBackground)
{
    AddCard({0, 0, 2}, {.texture = &red, .tint = {1, 1, 1, 0.5f}});
    const auto picture = Screen::CaptureTransparent(2);
    // At twice the size the picture is 640 by 320, and this is its last pixel.
    EXPECT_EQ(picture->PixelAt(639, 319), Pixel{});
    // Half of 255, rounded, goes into the alpha; the red stays at its full 255 and is not
    // multiplied by it.
    EXPECT_EQ(picture->PixelAt(320, 160), (Pixel{255, 0, 0, 128}));
}

TEST_F(Drawing, ATransparentCaptureDimsAsTheScreenDoes)
{
    Texture black{1, 1};
    black.Fill(BLACK);
    AddBox({0, 0, 6});
    AddCard({0, 0, 50}, {.texture = &black, .tint = {1, 1, 1, 0.5f}})->Object().SetLayer(2);
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->Add<Camera>();
    overlay->orthographic = true;
    overlay->layerMask = 1 << 2;
    overlay->backdrop = Backdrop::None;
    overlay->order = 1;
    for (const int samples : {0, 4}) {
        Graphics::Current().antiAliasing = samples;
        const Pixel onScreen = Screen::Capture()->PixelAt(160, 80);
        const Pixel captured = Screen::CaptureTransparent()->PixelAt(160, 80);
        // The half-transparent card lies over an opaque box, so the result is opaque; its tint
        // must darken the colour and leave the alpha alone.
        EXPECT_EQ(captured.a, 255) << samples;
        for (auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            EXPECT_NEAR(captured.*channel, onScreen.*channel, 1) << samples;
        EXPECT_LT(onScreen.r, 200) << "the box is dimmed";
    }
}

TEST_F(Drawing, ADebugLineLastsItsTime)
{
    DebugLines::Draw({-1, 0, 2}, {1, 0, 2}, Color::RED, 1);
    RunSeconds(0.9f);
    Screen::Capture();
    // A line is drawn as one quad of two triangles. After 0.9 of its 1 second it is still there,
    // after 1.1 it is gone.
    EXPECT_EQ(Graphics::Statistics().triangles, 2);
    RunSeconds(0.2f);
    Screen::Capture();
    EXPECT_EQ(Graphics::Statistics().triangles, 0);
}

TEST_F(Drawing, EveryPresetEffectAndTurnOfTheSkyChangesThePicture)
{
    LoadShowroom();
    std::shared_ptr<Texture> before = std::make_shared<Texture>(1, 1);
    const auto hasChanged = [&] {
        // Every call makes its capture the new standard of comparison, so each check speaks of the
        // changes since the last one.
        const auto last = std::exchange(before, Screen::Capture());
        return !std::ranges::equal(last->Pixels(), before->Pixels());
    };
    for (int preset = 0; preset < CountOf(Graphics::PresetNames()); ++preset) {
        Graphics::SetPreset(preset);
        EXPECT_TRUE(hasChanged()) << preset;
    }
    // Nothing was changed in between, so the picture must be the same. This shows that the other
    // differences come from the settings and not from the passing of frames.
    EXPECT_FALSE(hasChanged());

    SceneObject& eye = Camera::Main()->Object();
    eye.Add<AmbientOcclusion>();
    EXPECT_TRUE(hasChanged());
    const Ref<ColorCurves> curves = eye.Add<ColorCurves>();
    EXPECT_TRUE(hasChanged());
    curves->SetEnabled(false);
    EXPECT_TRUE(hasChanged());

    eye.SetEulerAngles({-20, 125, 0});
    // The result is not wanted: the call takes the turned view as the new standard, so that the
    // next one shows the shafts alone.
    hasChanged();
    eye.Add<SunShafts>();
    EXPECT_TRUE(hasChanged());
    Resources::Load<Material>("Materials/DaySky")->SetFloat("_Rotation", 30);
    EXPECT_TRUE(hasChanged());
}

TEST_F(Drawing, SunShaftsCostNothingWhereTheSunIsFarFromTheScreen)
{
    LoadShowroom();
    SceneObject& eye = Camera::Main()->Object();
    // The opposite of the heading 125, from which the shafts can be seen in the tests around this
    // one.
    eye.SetEulerAngles({20, 305, 0});
    const auto before = Screen::Capture();
    const int calls = Graphics::Statistics().drawCalls;
    eye.Add<SunShafts>();
    EXPECT_TRUE(std::ranges::equal(Screen::Capture()->Pixels(), before->Pixels()));
    // The effect must notice that it has nothing to show and skip its passes, not just draw them
    // without a visible result.
    EXPECT_EQ(Graphics::Statistics().drawCalls, calls);
}

TEST_F(Drawing, SunShaftsLaidOverThePictureAreThoseOfTheWholePass)
{
    LoadShowroom();
    SceneObject& eye = Camera::Main()->Object();
    eye.SetEulerAngles({-20, 125, 0});
    const auto without = Screen::Capture();
    eye.Add<SunShafts>();
    const auto laidOver = Screen::Capture();
    // Curves that change nothing send the picture through the pass that redoes every pixel.
    const Ref<ColorCurves> curves = eye.Add<ColorCurves>();
    curves->contrast = 0;
    curves->saturation = 1;
    const auto whole = Screen::Capture();

    // Makes sure that there are shafts to compare; two pictures without any would agree as well.
    EXPECT_FALSE(std::ranges::equal(laidOver->Pixels(), without->Pixels()));
    int largest = 0;
    for (std::size_t i = 0; i < whole->Pixels().size(); ++i) {
        const Pixel a = laidOver->Pixels()[i];
        const Pixel b = whole->Pixels()[i];
        largest =
            std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    EXPECT_LE(largest, 1) << "no more than rounding apart";
}

TEST_F(Drawing, SunShaftsReachInFromASunJustOffTheScreen)
{
    // The camera looks along z at a screen twice as wide as high. With the sun at these bearings, its place is 0.4,
    // 0.85 and 1.9 screens beyond the right edge, and shafts fade out a screen's width from it.
    const struct {
        const char* why;
        float bearing;
        bool shows;
    } cases[] = {
        {"just off the edge", 74, true},
        {"most of a screen off", 79.5f, true},
        {"more than a screen off", 84, false},
        {"behind the camera", 180, false},
    };
    const Ref<Sun> sun = SceneObject::Create("Sun")->Add<Sun>();
    sun->castShadows = false;
    const Ref<SunShafts> shafts = camera->Object().Add<SunShafts>();
    for (const auto& [why, bearing, shows] : cases) {
        // The object points the way the light travels, away from the sun, hence the half turn. At
        // 74 degrees the tangent is about 3.49; over a half width of 2 that is 1.74 half screens
        // from the middle, or 0.37 of a screen beyond the edge.
        sun->Object().SetEulerAngles({0, bearing + 180, 0});
        shafts->SetEnabled(false);
        // Taken anew for each bearing, because moving the sun can change the picture even without
        // shafts.
        const auto without = Screen::Capture();
        const int calls = Graphics::Statistics().drawCalls;
        shafts->SetEnabled(true);
        const auto with = Screen::Capture();
        EXPECT_EQ(!std::ranges::equal(with->Pixels(), without->Pixels()), shows) << why;
        // Where no shafts show there must be no extra draw calls either.
        EXPECT_EQ(Graphics::Statistics().drawCalls > calls, shows) << why;
    }
}

} // namespace
