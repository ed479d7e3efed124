#pragma once

/// Where the kit's extension helpers for a debug behaviour go; this build needs none, so it is empty.
class XClass {};
