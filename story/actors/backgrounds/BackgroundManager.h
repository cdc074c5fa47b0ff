#pragma once
// The background actors: an orthographic actor manager of IBackgroundActor
// that stacks them in depth behind the characters: each new background is
// placed at (0, 0, TopmostZPosition), one nearer to the camera (which looks
// along +z) than the one before, so the first, the main background, stays
// behind every later one.
#include <memory>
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
    static constexpr const char* DefaultBackgroundsPathPrefix = "Backgrounds";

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

    int ZOffset() const { return config.ZOffset; }
    // ZOffset less the backgrounds managed now.
    int TopmostZPosition() { return ZOffset() - static_cast<int>(GetAllActors().size()); }

    BackgroundsConfiguration config;

protected:
    // The base's, then the new background at (0, 0, TopmostZPosition); it is
    // counted only once built, so the first lies at ZOffset.
    pf::Task<std::shared_ptr<IActor>> ConstructActorAsync(std::string id) override {
        std::shared_ptr<IActor> actor = co_await OrthoActorManager::ConstructActorAsync(std::move(id));
        actor->SetPosition({0, 0, static_cast<float>(TopmostZPosition())});
        co_return actor;
    }
};

} // namespace Kestrova
