#pragma once
// The story camera. Stand-in: the host builds and initialises it first; it
// answers the thumbnail of each game save with a blank texture of the
// configured size until the camera itself is built.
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

    CameraConfiguration config;

private:
    IEngineBehaviour& behaviour_;
};

} // namespace Kestrova
