#pragma once

#include "engine/web/WebRequest.h"

/// Makes plain HTTP requests with the settings that all of the game's share. The caller sends them.
namespace WebRequestWrapper {

/// The least time-out on mobile data, and the time-out of a request to the game server that has no other.
inline constexpr int PATIENT_TIMEOUT_SECONDS = 60;

engine::WebRequest::Pointer GetRequest(std::string url);
engine::WebRequest::Pointer PostRequest(std::string url, const engine::WebForm& form);
engine::WebRequest::Pointer PostRequest(std::string url, const std::vector<engine::WebFormSection>& sections);
engine::WebRequest::Pointer PostRequest(std::string url, std::string text);
/// The answer's body is the picture's bytes.
engine::WebRequest::Pointer GetTextureRequest(std::string url);

} // namespace WebRequestWrapper
