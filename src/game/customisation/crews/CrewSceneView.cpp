/*
 * Places a crew portrait in the scene and picks its picture. View model announcements choose the
 * icon, which comes from a cache of names or from an asynchronous load; page changes and the
 * player's choice decide whether the object is active. Its position depends on the view model's
 * selection mode and on the screen's proportions, and is worked out again when either the page or
 * the screen size changes. The player's choice is read from the preferences on enabling and
 * written back on destruction.
 */
#include "game/customisation/crews/CrewSceneView.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Container.h"
#include "engine/inject/InstallerList.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/customisation/crews/CrewsShop.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/media/archives/BundleResourceManager.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(CrewSceneView);

using engine::Sprite;

namespace {

constexpr const char* MAIN_MENU_PAGE = "MainMenu";

bool IsCamouflageTutorialDone()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile && profile->accomplishedTutorials.GetOr(Tutorials::buyCamouflage);
}

} // namespace

void CrewSceneView::Describe(Fields& field)
{
    field.Required("renderer", renderer);
    field.Required("portrait", portrait);
    field("_positionForShop", positionForShop);
    field("_screenResolution", screenResolution);
}

void CrewSceneView::Construct(IfBound<Ref<CrewsVM>> viewModel, Ref<IMessageBrokerGlobal> globalBroker)
{
    crewsVM = viewModel.service;
    broker = globalBroker;
}

void CrewSceneView::OnWake()
{
    if (!CrewsManager::IsActive()) {
        Object().Destroy();
        return;
    }
    // Taken before any placement, because SetPositionByScreenWidth overwrites the local position
    // and must scale from the original one each time.
    initPosition = renderer->LocalPosition();
}

void CrewSceneView::OnEnable()
{
    if (!renderer)
        return;
    renderer->SetActive(false);
    if (!CrewsManager::IsActive() || !crewsVM)
        return;
    PlaceForMode();
    crewsVM->UpdateStateEvent += BIND(StateHandler);
    listens = true;
    crewsVM->SendEvent();
    // Happens once in the component's life. OnDisable leaves this subscription in place, so
    // enabling again must not add a second.
    if (!std::exchange(isSubscribed, true))
        broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged)).BindTo(*this);
    // Until the lesson is done the stored choice is reset to 0, so the line below starts with the
    // portrait hidden.
    if (!IsCamouflageTutorialDone())
        engine::Preferences::SetInt(IS_SHOW_KEY, 0);
    SetIsShow(engine::Preferences::GetInt(IS_SHOW_KEY, 0) == 1);
}

void CrewSceneView::OnDisable()
{
    if (listens && crewsVM)
        crewsVM->UpdateStateEvent -= BIND(StateHandler);
    listens = false;
}

void CrewSceneView::OnDestroy()
{
    sprites.clear();
    // SetIsShow changes only the field and the object, so this is where a toggled choice reaches
    // the preferences.
    engine::Preferences::SetInt(IS_SHOW_KEY, isShow ? 1 : 0);
}

void CrewSceneView::SetIsShow(bool value)
{
    isShow = value;
    if (renderer)
        renderer->SetActive(value);
}

void CrewSceneView::OnUpdate()
{
    const Vector2 screen = engine::Screen::Size();
    // Runs every frame, so an unchanged size ends it at once. OnEnable has already placed the
    // portrait for the first frame.
    if (screen == lastResolution)
        return;
    lastResolution = screen;
    PlaceForMode();
}

void CrewSceneView::PlaceForMode()
{
    SetPositionByScreenWidth(crewsVM && crewsVM->IsSelectionMode() ? positionForShop : initPosition);
}

void CrewSceneView::SetPositionByScreenWidth(Vector3 position)
{
    const Vector2 screen = engine::Screen::Size();
    if (!renderer || screen.x <= 0 || screen.y <= 0)
        return;
    // Compares the screen's width-to-height ratio with the reference's and scales only x. Against
    // 2340 by 1080, a screen of 1170 by 1080 gives 0.5, so x = 4 becomes 2; a screen of the same
    // shape gives 1.
    const float ratio = (screen.x / screenResolution.x) * (screenResolution.y / screen.y);
    renderer->SetLocalPosition({position.x * ratio, position.y, position.z});
}

void CrewSceneView::OnPageChanged(const PageChangedMessage& message)
{
    const bool isCrewsPage = message.activePageName == MAIN_MENU_PAGE || message.activePageName == CrewsShop::PAGE_NAME;
    // Selection mode shows the portrait whatever the player chose; otherwise both the choice and
    // one of the two pages are needed. `isShow` itself is not changed, so the choice survives the
    // visit.
    const bool isShown = (crewsVM && crewsVM->IsSelectionMode()) || (isShow && isCrewsPage);
    if (renderer)
        renderer->SetActive(isShown);
    PlaceForMode();
}

void CrewSceneView::StateHandler(CrewFlags flags, const CrewState& state)
{
    int icon = 0;
    // Counts as in view when installed, or when merely being looked at in selection mode unless it
    // is still to come. Otherwise the icon stays 0 and takes the same path through cache and load.
    const bool isInView = HasAnyFlag(flags, CrewFlags::Installed) ||
                          (crewsVM && crewsVM->IsSelectionMode() && !HasAnyFlag(flags, CrewFlags::ComingSoon));
    if (isInView) {
        portrait->SetColor({1, 1, 1, 1});
        icon = Text::ParseInt(state.IconIndex).value_or(0);
        if (icon == -1) {
            // Recording -1 also stops a load still under way from showing its picture, since its
            // number no longer matches.
            wantedIcon = -1;
            portrait->SetTexture(nullptr);
            return;
        }
    }
    // Set before the cache lookup and the load, because LoadAndSetSprite compares with it once its
    // wait is over.
    wantedIcon = icon;
    if (const auto cached = sprites.find(icon); cached != sprites.end())
        return Show(cached->second);
    (void)LoadAndSetSprite(icon);
}

Task<> CrewSceneView::LoadAndSetSprite(int iconNumber)
{
    const Ref<Sprite> loaded =
        co_await BundleResourceManager::LoadResourceAsync<Sprite>(BUNDLE_NAME, Format(SPRITE_NAME_FORMAT, iconNumber));
    // A failed load leaves the current picture and caches nothing, so the next announcement of
    // this icon tries again.
    if (!loaded)
        co_return;
    // Cached even if the player has moved on to another crew, which makes a return to this one
    // immediate.
    sprites[iconNumber] = loaded->PictureName();
    // A later choice may have been shown from the cache meanwhile; an older load must not cover it.
    if (iconNumber == wantedIcon)
        Show(sprites[iconNumber]);
}

void CrewSceneView::Show(const std::string& picture)
{
    portrait->SetPicture(picture);
}

/// Makes the portrait of the hangar from its template, whether crews are on or not: without them it removes itself.
class CrewSceneViewInstaller : public SettingsInstaller {
public:
    void Describe(Fields& field) override { field.Required("template", view); }
    // Binds the view to its template; CrewSceneView::OnWake is what removes the object when crews
    // are off.
    void Install(Container& container) override { container.Bind<CrewSceneView>().FromTemplate(view); }

private:
    Ref<SceneObject> view;
};

REGISTER_ASSET(CrewSceneViewInstaller);
