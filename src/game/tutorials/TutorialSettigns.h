#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <string>

/// Where the hangar's steps put their parts, as distances from what each points at.
struct TutorialSettigns : Asset {
    void Describe(Fields& field) override;

    float characterXOffset = 0;
    float characterYOffset = 0;
    float messageXOffset = 0;
    float messageYOffset = 0;
    float arrowYOffset = 0;
    float backArrowXOffset = 0;
    float backArrowYOffset = 0;
    float buyBtnArrowXOffset = 0;
    float buyBtnArrowYOffset = 0;
    float buyBtnArmoryArrowYOffset = 0; ///< No step reads it: the armory's buy arrow goes by `buyBtnArrowYOffset`.
    std::string tutorialMessagePath;
};
