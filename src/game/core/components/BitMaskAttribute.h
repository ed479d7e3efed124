#pragma once

#include "engine/base/Enum.h"

/// Tells an editing tool whose values an integer field combines as bits: `BitMaskAttribute{EnumTableOf<Sides>()}`.
struct BitMaskAttribute {
    const engine::EnumTable& type;
};
