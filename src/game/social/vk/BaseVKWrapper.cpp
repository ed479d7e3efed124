/*
 * Holds the default way to open the game's invite window, and a fallback for platforms without VK
 * whose Init, Login and Logout log an error and do nothing else.
 */
#include "game/social/vk/BaseVKWrapper.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "game/core/logging/Log.h"

#include <stdexcept>

void BaseVKWrapper::ShowInviteWindow(const Event<>& showWindow)
{
    // With no handler the call would open nothing, so it throws std::logic_error instead.
    if (!showWindow.HasHandlers())
        throw std::logic_error(std::string("Данная платформа должна использовать свое окно для приглашений!") + "\r\n" +
                               std::string(45, ' ') + "Метод вызова окна, должен быть в event OnInviteWindowShow");
    showWindow();
}

namespace Crv::VK {

void UnsupportedVKWrapper::NotSupported()
{
    Log::Error(Format("[VKSDK] Platform ({0}) not supported", EnumName(Device::Platform())));
}

void UnsupportedVKWrapper::Init(int)
{
    NotSupported();
}

void UnsupportedVKWrapper::Login(const std::vector<VKScope>&)
{
    NotSupported();
}

void UnsupportedVKWrapper::Logout()
{
    NotSupported();
}

} // namespace Crv::VK
