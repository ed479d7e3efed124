#pragma once

#include "engine/base/Math.h"
#include "game/Engine.h"

#include <string>

class IMessageBrokerGlobal;
class CorvaneSplashScreen;
class SocialButton;

namespace engine {
class LayoutRect;
}

/// The heading of a window about one leaderboard's area ("World", "Region"...), and the window's frame, which is a row
/// shorter for the areas that have no name of their own to show.
struct AreaWindowLayout {
    static constexpr float HEADER_ROW_HEIGHT = 85.0f;

    /// "world" gives "World", as the keys of the area's texts spell it.
    static std::string AreaWord(std::string_view areaKey);
    /// The localised "lblWeeklyAwardArea" of the area.
    static std::string Title(std::string_view areaKey);
    /// Areas whose own name ("Bavaria") belongs under the title.
    static bool HasAreaName(std::string_view areaKey);

    void Remember();
    /// Back to the remembered frame, less the header row if `withoutNameRow`, sunk by half of it.
    void Fit(bool withoutNameRow) const;

    Ref<LayoutRect> layout;
    Vector3 defaultMin;
    Vector3 defaultMax;
    Vector3 defaultPosition;
};

/// A window with a button that shares what it shows on the social network, once at a time.
class SharingWindow : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen);

protected:
    /// Posts `text` with a picture of the screen; a second call while one posts does nothing.
    void Share(std::string text, bool playSound);

    Ref<SocialButton> _shareButton;
    bool _postingInProgress = false;
    Ref<IMessageBrokerGlobal> broker;
    Ref<CorvaneSplashScreen> splash;

private:
    Routine Posting(std::string text);
    void OnPosted(bool success);
    void Done();
};
