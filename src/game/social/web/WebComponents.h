#pragma once

#include "game/Engine.h"
#include "game/social/networks/Callback.h"

#include <string>

/// Components of the web target that have nothing to do on a device.
class VKWebGLPlayerAPI : public Component {};
class WebGLKeyboardFix : public Component {};

/// Downloads a picture through the page, for the web target's avatars. On a device it does nothing.
class WebAvatarDownloader : public Component {
public:
    static Ref<WebAvatarDownloader> Instance() { return instance; }

    void initHtmlJS() {}
    void Download(const std::string& /*url*/, Delegate<const Value&, Callback&> /*action*/) {}

private:
    void OnWake() override;

    static inline Ref<WebAvatarDownloader> instance;
};
