#pragma once

#include "engine/value/Json.h"

/// A JSON literal of a test as a tree. A slip in it throws.
inline engine::Value operator""_json(const char* text, std::size_t length)
{
    return engine::Json::Parse({text, length}).value();
}
