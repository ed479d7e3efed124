#pragma once

#include "engine/base/Files.h"

using engine::TemporaryFolder;
