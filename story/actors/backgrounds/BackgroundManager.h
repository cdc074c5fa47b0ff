#pragma once
// The background actors: an orthographic actor manager of IBackgroundActor.
// For now it keeps, builds, removes and saves backgrounds as every actor
// manager does, from the metadata of its configuration (which knows the main
// background); stacking them in depth comes with the background service
// itself.
#include <string>
#include <string_view>

#include "platform/lib/Json.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/ActorState.h"
#include "story/actors/model/IActor.h"
#include "story/actors/model/OrthoActorManager.h"

namespace Kestrova {

class CameraManager;

struct BackgroundMetadata : OrthoActorMetadata {
    BackgroundMetadata() {
        Implementation = "Kestrova.SpriteBackground";
        LoaderConfiguration.PathPrefix = "Backgrounds";
        Pivot = {0.5f, 0.5f};
    }
};
PF_JSON_FIELDS(BackgroundMetadata, PF_JSON_BASE(OrthoActorMetadata));

struct BackgroundsConfiguration : OrthoActorManagerConfiguration {
    BackgroundsConfiguration() { Metadata.AddRecord("MainBackground", BackgroundMetadata()); }
    // Depth of the backgrounds from the camera.
    int ZOffset = 100;
    BackgroundMetadata DefaultMetadata;
    ActorMetadataMap<BackgroundMetadata> Metadata;
};
PF_JSON_FIELDS(BackgroundsConfiguration, PF_JSON_BASE(OrthoActorManagerConfiguration), ZOffset, DefaultMetadata,
               Metadata);

class BackgroundState : public ActorState<IBackgroundActor> {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.BackgroundState";
    static constexpr std::string_view ActorContractName = "Kestrova.IBackgroundActor";
    std::string ToString() const override { return "BackgroundState"; }
};

class BackgroundManager : public OrthoActorManager<IBackgroundActor, BackgroundState> {
public:
    static constexpr const char* MainActorId = "MainBackground";

    BackgroundManager(const BackgroundsConfiguration& config, CameraManager& camera)
        : OrthoActorManager(config, camera), config(config) {}

    // The id's entry of the configuration, else the default metadata.
    const ActorMetadata* GetActorMetadata(const std::string& id) override {
        if (const BackgroundMetadata* metadata = config.Metadata.GetMetaById(id)) return metadata;
        return &config.DefaultMetadata;
    }

    BackgroundsConfiguration config;
};

} // namespace Kestrova
