#pragma once

#include "engine/base/Enum.h"

/// A language's name is also that of its file of texts.
NAMED_ENUM(LocalizationLanguage, Undefined, Russian, English, German, French, Chinese, Italian, Spanish, Korean,
           Vietnamese, Japanese, Portuguese);
