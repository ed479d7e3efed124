#pragma once

#include "engine/base/Enum.h"

/// The permissions that a login asks for. The plugin knows each by this name.
NAMED_ENUM(VKScope, NOTIFY, FRIENDS, PHOTOS, AUDIO, VIDEO, STORIES, PAGES, STATUS, NOTES, MESSAGES, WALL, ADS, OFFLINE,
           DOCS, GROUPS, NOTIFICATIONS, STATS, EMAIL, MARKET, PHONE);
