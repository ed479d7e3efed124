/*
 * Builds GET and POST requests and hands them back unsent. The functions differ only in the body
 * they attach; each new request passes through DoForRequest, so a header or limit added there
 * reaches them all.
 */
#include "game/server/http/WebRequestWrapper.h"

#include "engine/device/Device.h"

using namespace engine;

namespace WebRequestWrapper {
namespace {

constexpr int REDIRECT_LIMIT = 5;

WebRequest::Pointer DoForRequest(WebRequest::Pointer request)
{
    request->SetRedirectLimit(REDIRECT_LIMIT);
    request->SetHeader("Accept", "*/*");
    request->SetHeader("Accept-Language", "en-US,en;q=0.9");
    // On mobile data the time-out is only ever raised: 30 seconds becomes 60, while 90 stays 90.
    if (Device::NetworkReachability() == Reachability::MobileData)
        request->SetTimeout(std::max(request->Timeout(), PATIENT_TIMEOUT_SECONDS));
    return request;
}

} // namespace

WebRequest::Pointer GetRequest(std::string url)
{
    return DoForRequest(WebRequest::Get(std::move(url)));
}

WebRequest::Pointer PostRequest(std::string url, const WebForm& form)
{
    return DoForRequest(WebRequest::Post(std::move(url), form));
}

WebRequest::Pointer PostRequest(std::string url, const std::vector<WebFormSection>& sections)
{
    return DoForRequest(WebRequest::PostMultipart(std::move(url), sections));
}

WebRequest::Pointer PostRequest(std::string url, std::string text)
{
    return DoForRequest(WebRequest::PostText(std::move(url), std::move(text)));
}

WebRequest::Pointer GetTextureRequest(std::string url)
{
    return GetRequest(std::move(url));
}

} // namespace WebRequestWrapper
