/*
 * Copies the pose, the field of view and the orthographic flag of another camera. If its object
 * has no Camera, it logs an error and changes nothing.
 */
#include "game/battle_ui/cameras/companions/EasyCamera.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(EasyCamera);

void EasyCamera::Set(const Camera& source)
{
    const Ref<Camera> camera = Object().Get<Camera>();
    if (!camera) {
        Logger::Error(Object().Name() + " doesn't contain Camera component!");
        return;
    }
    Object().SetPose(source.Object().Position(), source.Object().Rotation());
    camera->fieldOfView = source.fieldOfView;
    camera->orthographic = source.orthographic;
}
