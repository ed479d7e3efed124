#pragma once

#include "game/Engine.h"
#include "game/customisation/crews/CrewFlags.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Sprite;
} // namespace engine
class CrewsVM;
class IMessageBrokerGlobal;
struct PageChangedMessage;

/// The installed crew's portrait beside the soldier's podium, which the player may show or hide from the crew strip.
/// While the crews page is open it always stands, at a place of its own, for the crew in view.
class CrewSceneView : public Component {
public:
    static constexpr const char* IS_SHOW_KEY = "Crews.View.IsShow";
    static constexpr const char* BUNDLE_NAME = "sprites";
    static constexpr const char* SPRITE_NAME_FORMAT = "crew_{0:000}";

    void Describe(Fields& field) override;
    void Construct(IfBound<Ref<CrewsVM>> crewsVM, Ref<IMessageBrokerGlobal> broker);

    bool IsShow() const { return isShow; }
    /// Shows or hides the portrait at once; the choice is kept when the portrait goes.
    void SetIsShow(bool value);

    /// Wider or narrower screens than the reference move the portrait towards or away from the middle.
    void SetPositionByScreenWidth(Vector3 position);
    Task<> LoadAndSetSprite(int iconNumber);

    /// The icon number that the portrait shows or waits for; -1 for none.
    int ShownIcon() const { return wantedIcon; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void PlaceForMode();
    void OnPageChanged(const PageChangedMessage& message);
    void StateHandler(CrewFlags flags, const CrewState& state);
    void Show(const std::string& picture);

    Ref<engine::Sprite> portrait;
    Ref<SceneObject> renderer;
    Ref<CrewsVM> crewsVM;
    Ref<IMessageBrokerGlobal> broker;
    Vector3 positionForShop{};
    Vector3 initPosition{};
    Vector2 screenResolution{2340, 1080};
    Vector2 lastResolution{2340, 1080};
    bool isShow = false;
    bool listens = false;
    bool isSubscribed = false;
    int wantedIcon = -1;
    /// The picture of each portrait loaded so far, by icon number.
    std::map<int, std::string> sprites;
};
