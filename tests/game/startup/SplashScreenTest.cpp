/*
 * Runs the hub's splash overlay in a started project built from temporary content, and checks its
 * labels, its camera, its source of advice and its place in the drawing order. SetUp writes and
 * binds everything before the project starts, then waits for the texts. The tests switch the
 * overlay through its one instance and read the result from its objects.
 */
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "game/startup/loading/AdviceManager.h"
#include "support/Frames.h"
#include "support/HubServices.h"
#include "vendors/social/LocalPanels.h"

#include <gtest/gtest.h>

namespace {

/// The hub's overlay, whose advice comes from a list of one tip.
class Splash : public testing::Test {
protected:
    void SetUp() override
    {
        root.Write("Common/OneAdvice.yaml", "name: OneAdvice\ncomponents:\n  - AdviceManager: { advices: [7] }\n");
        // Empty scenes will do, because the camera test needs only their names.
        for (const char* scene : {"scnb_Lumbrook_1", "Hangar_Lumbrook_Standart"})
            root.Write(fmt::format("Scenes/{}.yaml", scene), "objects: []");
        Folders::AddContentRoot(root.Path());

        BindHubServices(Contexts::Project());
        // A list of one tip leaves the random choice no alternative, so the advice shown must be
        // the text of advice_7.
        Contexts::Project().Bind<AdviceManager>().FromResource("Common/OneAdvice");
        Contexts::StartProject();
        ASSERT_TRUE(RunUntil(Localizer::Loaded));
        splash = CorvaneSplashScreen::Instance();
    }

    std::string LabelText(std::string_view name) const
    {
        return splash->Object().Find(fmt::format("Wrapper/{}", name))->Get<Label>()->Text();
    }

    bool CameraIsOn() const { return splash->Object().Get<Camera>()->IsEnabled(); }

    void Enter(const std::string& scene)
    {
        Scenes::Load(scene);
        RunFrames(2);
    }

    // Declared first and so destroyed last, after the overlay's reference and the temporary folder
    // are gone.
    const ResetAtEnd reset;
    TemporaryFolder root;
    Ref<CorvaneSplashScreen> splash;
};

TEST_F(Splash, LabelsAreFilledOnlyWhenItComesUpWithThem)
{
    // Subscribing delivers the current false at once. The second SetActive finds the overlay
    // already up, so it neither fills the labels nor reports, and the four calls add only three
    // values to that first one.
    std::vector<bool> heard;
    const Tracked listener;
    const Subscription subscription =
        splash->IsShowedObservable().Subscribe({&listener, [&](bool shown) { heard.push_back(shown); }});

    splash->SetActive(true);
    splash->SetActive(true, true);
    EXPECT_TRUE(CorvaneSplashScreen::IsShowed());
    EXPECT_EQ(LabelText("lblLoading"), "");
    EXPECT_EQ(LabelText("lblSplashAdvice"), "");

    splash->SetActive(false);
    splash->SetActive(true, true);
    EXPECT_EQ(LabelText("lblLoading"), Localizer::GetText("lblDownloading"));
    EXPECT_EQ(LabelText("lblSplashAdvice"), Localizer::GetText("advice_7"));
    EXPECT_NE(LabelText("lblSplashAdvice"), "");
    EXPECT_EQ(heard, (std::vector{false, true, false, true}));
}

TEST_F(Splash, HidingItInABattleAlsoSwitchesItsCameraOff)
{
    Enter("scnb_Lumbrook_1");
    splash->SetActive(true);
    EXPECT_TRUE(CameraIsOn());
    // Hiding costs the overlay its camera in the battle scene; in the hangar the same two calls
    // leave it on.
    splash->SetActive(false);
    EXPECT_FALSE(CameraIsOn());

    Enter("Hangar_Lumbrook_Standart");
    splash->SetActive(true);
    splash->SetActive(false);
    EXPECT_TRUE(CameraIsOn());
}

TEST_F(Splash, AdvisorWithoutTipsSaysSoAndGivesNothing)
{
    CapturedLog log;
    const Ref<AdviceManager> empty = SceneObject::Create("Advisor")->Add<AdviceManager>();
    EXPECT_EQ(empty->GetRandomAdvice(), "");
    EXPECT_TRUE(log.Has("Cant get advice => advices == null:"));
}

// A network's local login screen stands for another application, so the indicator that the game shows meanwhile
// stays behind it.
TEST_F(Splash, ANetworksLocalPanelDrawsOverTheWaitingIndicator)
{
    splash->SetActiveWaitingIndicator(true);
    const Ref<SceneObject> panel = vendors::OpenLocalPanel("vendors/VkLoginPanel", "VkLoginPanel");
    ASSERT_TRUE(panel);
    RunFrames(1);
    const Ref<InterfaceCamera> own = InterfaceCamera::Of(*panel);
    ASSERT_TRUE(own);
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
        // Strictly lower, as equal orders would not settle which camera draws last.
        if (camera.Get() != own.Get())
            EXPECT_LT(camera->order, own->order) << camera->Object().Name();
    }

    vendors::CloseLocalPanel(panel);
    RunFrames(1);
    // The reference turns false once the panel's camera is destroyed.
    EXPECT_FALSE(own);
    splash->SetActiveWaitingIndicator(false);
}

} // namespace
