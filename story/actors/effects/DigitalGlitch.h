#pragma once
// A full-screen glitch of the story camera for a while: the effect adds an
// image pass to the camera's object, waits its duration in scaled time and
// removes itself, taking the pass with it. Spawn parameters: duration in
// seconds and intensity, both absolute values. The template gives the
// shader and the glitch texture; a missing one is logged when the parameters
// are set, and without a supported shader the picture stays as it is.
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Color.h"
#include "story/actors/spawn/SpawnContracts.h"

namespace Kestrova {

class DigitalGlitch : public pf::ScriptBehaviour, public ISpawnParameterized, public ISpawnAwaitable {
public:
    static constexpr const char* ShaderName = "Kestrova/DigitalGlitch";

    // The image pass on the camera's object.
    class CameraComponent : public pf::ScriptBehaviour, public pf::ImageEffect {
    public:
        pf::Ref<pf::Shader> Shader;
        pf::Ref<pf::Texture> GlitchTexture;
        float Intensity = 1;
        bool RandomGlitchFrequency = true;
        float GlitchFrequency = 0.5f;
        bool PerformUVShifting = true;
        float ShiftAmount = 1;
        bool PerformScreenShifting = true;
        bool PerformColorShifting = true;
        pf::Color TintColor{0.2f, 0.2f, 0.f, 0.f};
        bool BurnColors = true;
        bool DodgeColors = false;

        void OnRenderImage(pf::RenderTexture* source, pf::RenderTexture* destination) override;
        pf::Material* GlitchMaterial();
        pf::Material* MaterialIfMade() const { return material_.Get(); }

    protected:
        void Start() override;
        void OnDisable() override;

    private:
        void DrawTimers();
        float RedrawFlipTime() const;

        float glitchUp_ = 0, glitchDown_ = 0, flicker_ = 0;
        float glitchUpTime_ = 0.05f, glitchDownTime_ = 0.05f, flickerTime_ = 0.5f;
        pf::Ref<pf::Material> material_;
    };

    float Duration = 1;
    float Intensity = 1;
    float defaultDuration = 1;
    float defaultIntensity = 1;
    pf::Ref<pf::Shader> glitchShader;
    pf::Ref<pf::Texture> glitchTexture;

    void SetSpawnParameters(const SpawnParameters& parameters) override;
    pf::Task<void> AwaitSpawnAsync() override;

    CameraComponent* AddedComponent() const { return cameraComponent_.Get(); }

protected:
    void OnDestroy() override;

private:
    pf::Ref<CameraComponent> cameraComponent_;
};

} // namespace Kestrova
