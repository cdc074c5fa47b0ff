#pragma once
// An actor manager whose actors stand in the story camera's orthographic
// scene: scene space runs from 0 to 1 across the camera's reference frame,
// (0.5, 0.5) being the world origin.
#include "platform/engine/Vector.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/model/ActorExtensions.h"
#include "story/actors/model/ActorManager.h"
#include "story/actors/model/ActorMetadata.h"

namespace Kestrova {

template <class TActor, class TState>
class OrthoActorManager : public ActorManager<TActor, TState> {
public:
    OrthoActorManager(const OrthoActorManagerConfiguration& config, CameraManager& orthoCamera)
        : ActorManager<TActor, TState>(config), config(config), OrthoCamera(orthoCamera) {}

    // (x * R.x - R.x / 2, y * R.y - R.y / 2), R the camera's reference size.
    pf::Vector2 SceneToWorldSpace(pf::Vector2 scenePosition) const {
        const pf::Vector2 reference = OrthoCamera.ReferenceSize();
        return {scenePosition.x * reference.x - reference.x / 2, scenePosition.y * reference.y - reference.y / 2};
    }
    // The default origin (0.5, 0) is the middle of the bottom edge.
    pf::Vector2 GlobalSceneOrigin() const { return SceneToWorldSpace(config.SceneOrigin); }

    // Stands the actor on the bottom of the view, by its pivot and scale;
    // nothing for an actor without orthographic metadata.
    void MoveActorToBottom(TActor& actor) {
        const auto* metadata = this->template GetActorMetadataOf<OrthoActorMetadata>(actor.Id());
        if (!metadata || metadata->PixelsPerUnit == 0) return;
        ActorExtensions::ChangePositionY(actor, metadata->Pivot.y * actor.Scale().y / metadata->PixelsPerUnit -
                                                    OrthoCamera.MaxOrthoSize());
    }

    OrthoActorManagerConfiguration config;
    CameraManager& OrthoCamera;
};

} // namespace Kestrova
