/*
 * Registers the web target's components; the downloader, on waking, publishes itself and
 * initializes the shared callback pool.
 */
#include "game/social/web/WebComponents.h"

#include "engine/content/ComponentType.h"
#include "game/social/web/CallbackPool.h"

REGISTER_COMPONENT(VKWebGLPlayerAPI);
REGISTER_COMPONENT(WebGLKeyboardFix);
REGISTER_COMPONENT(WebAvatarDownloader);

void WebAvatarDownloader::OnWake()
{
    instance = this;
    CallbackPool::Instance()->initialize();
}
