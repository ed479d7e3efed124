/*
 * Binds each offset, and the path of the message, to the key of the same name in the asset; an
 * offset that the asset leaves out keeps the zero from its declaration.
 */
#include "game/tutorials/TutorialSettigns.h"

#include "engine/content/Fields.h"

REGISTER_ASSET(TutorialSettigns);

void TutorialSettigns::Describe(Fields& field)
{
    field("characterXOffset", characterXOffset);
    field("characterYOffset", characterYOffset);
    field("messageXOffset", messageXOffset);
    field("messageYOffset", messageYOffset);
    field("arrowYOffset", arrowYOffset);
    field("backArrowXOffset", backArrowXOffset);
    field("backArrowYOffset", backArrowYOffset);
    field("buyBtnArrowXOffset", buyBtnArrowXOffset);
    field("buyBtnArrowYOffset", buyBtnArrowYOffset);
    field("buyBtnArmoryArrowYOffset", buyBtnArmoryArrowYOffset);
    field("tutorialMessagePath", tutorialMessagePath);
}
