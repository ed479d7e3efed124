#pragma once

#include "game/Engine.h"

/// Makes a frame of the results page just tall enough for the rows that hang below its `rows` object, `interval`
/// apart, so that a single line does not sit in a tall empty box. The frame's top edge stays where it was.
void FitFrameToRows(SceneObject& frame, const SceneObject& rows, int rowCount, float interval);
