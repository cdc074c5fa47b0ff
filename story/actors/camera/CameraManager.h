#pragma once
// The story camera. Stand-in: the host builds and initialises it first; it
// answers the thumbnail of each game save with a blank texture of the
// configured size until the camera itself is built. Camera and UICamera are
// the engine's scene and UI cameras; none until the camera itself makes them
// (tests and the story mode set them).
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Json.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct CameraConfiguration : Configuration {
    int ThumbnailWidth = 240;
    int ThumbnailHeight = 140;
};
PF_JSON_FIELDS(CameraConfiguration, ThumbnailWidth, ThumbnailHeight);

class CameraManager : public IEngineService, public IThumbnailCamera {
public:
    CameraManager(const CameraConfiguration& config, IEngineBehaviour& behaviour)
        : config(config), behaviour_(behaviour) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    pf::Texture2D* CaptureThumbnail() override {
        return pf::Texture2D::Create(config.ThumbnailWidth, config.ThumbnailHeight);
    }

    pf::Camera* Camera() const { return camera_.Get(); }
    void SetCamera(pf::Camera* camera) { camera_ = camera; }
    pf::Camera* UICamera() const { return uiCamera_.Get(); }
    void SetUICamera(pf::Camera* camera) { uiCamera_ = camera; }

    CameraConfiguration config;

private:
    pf::Ref<pf::Camera> camera_;
    pf::Ref<pf::Camera> uiCamera_;
    IEngineBehaviour& behaviour_;
};

} // namespace Kestrova
