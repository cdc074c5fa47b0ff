/*
 * Runs a timed full-screen glitch in two halves: a spawned effect that owns the timing and an
 * image pass it adds to the camera's object. The effect copies its shader, texture and intensity
 * into the pass, waits, then removes its own object, and its OnDestroy takes the pass away. The
 * pass builds its material on first use and advances three timers per rendered image, which decide
 * when the shader's offsets and flips are drawn again. SetSpawnParameters has to come before
 * AwaitSpawnAsync, which reads Duration and Intensity as they stand.
 */
#include "story/actors/effects/DigitalGlitch.h"

#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Random.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/effects/EffectParameters.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/common/ObjectUtils.h"

namespace Kestrova {

namespace {

template <class T>
T* GlitchService() {
    // An empty list gives null instead of a failure, so callers must test the result.
    const std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace

void DigitalGlitch::SetSpawnParameters(const SpawnParameters& parameters) {
    ObjectUtils::AssertRequiredObjects(
        this, {ObjectUtils::Required::Of(glitchShader), ObjectUtils::Required::Of(glitchTexture)});
    // The sign is dropped, so "-2" lasts two seconds, and a default set below zero is treated the
    // same way.
    Duration = std::abs(EffectParameters::FloatAt(parameters, 0).value_or(defaultDuration));
    Intensity = std::abs(EffectParameters::FloatAt(parameters, 1).value_or(defaultIntensity));
}

pf::Task<void> DigitalGlitch::AwaitSpawnAsync() {
    CameraManager* cameras = GlitchService<CameraManager>();
    // Without a camera no pass is added, yet the effect still waits its time and removes itself.
    if (cameras && cameras->Camera()) {
        CameraComponent* added = cameras->Camera()->gameObject()->AddComponent<CameraComponent>();
        // Start disables a pass that has no shader, so this must be set before Start runs.
        added->Shader = glitchShader;
        added->GlitchTexture = glitchTexture;
        added->Intensity = Intensity;
        cameraComponent_ = added;
    }
    // The object can be destroyed during the wait; after it, no member may be touched until this
    // reference has been tested.
    pf::Ref<DigitalGlitch> self(this);
    co_await AsyncExtensions::WaitAsync(pf::WaitForSeconds(Duration));
    if (!self) co_return;
    SpawnManager* spawn = GlitchService<SpawnManager>();
    const std::string path = gameObject()->Name();
    // The object's name serves as its spawn path. Comparing the object as well keeps the effect
    // from removing another one that is now listed under the same path.
    if (spawn && spawn->IsObjectSpawned(path) && spawn->GetSpawnedObject(path)->Object.Get() == gameObject())
        spawn->DestroySpawnedObject(path);
    else
        pf::Destroy(gameObject());
}

void DigitalGlitch::OnDestroy() {
    // The pass sits on the camera's object, so it would outlive the effect if it were not
    // destroyed here.
    if (cameraComponent_) pf::Destroy(cameraComponent_.Get());
}

// ---- the image pass ----

float DigitalGlitch::CameraComponent::RedrawFlipTime() const {
    // With a fixed frequency of 0.5 the wait is 0.1 - 0.05 = 0.05; a frequency of 1 brings it down
    // to about 0.
    return RandomGlitchFrequency ? pf::EngineRandom::Value() / 10.f : 0.1f - GlitchFrequency / 10.f;
}

void DigitalGlitch::CameraComponent::DrawTimers() {
    // Only the flicker threshold is drawn here; a fixed frequency of 0.75 gives 0.25, so a higher
    // frequency flickers sooner.
    flickerTime_ = RandomGlitchFrequency ? pf::EngineRandom::Value() : 1.f - GlitchFrequency;
}

void DigitalGlitch::CameraComponent::Start() {
    material_ = nullptr;
    if (!Shader || !Shader.Get()->IsSupported()) {
        SetEnabled(false);
        return;
    }
    DrawTimers();
    glitchUpTime_ = RandomGlitchFrequency ? pf::EngineRandom::Value() : 0.1f - GlitchFrequency / 10.f;
    glitchDownTime_ = RandomGlitchFrequency ? pf::EngineRandom::Value() : 0.1f - GlitchFrequency / 10.f;
}

void DigitalGlitch::CameraComponent::OnDisable() {
    // The material was created by GlitchMaterial, so the pass has to destroy it. Clearing the
    // reference lets a pass that is enabled again build a new one.
    if (material_) pf::DestroyImmediate(material_.Get());
    material_ = nullptr;
}

pf::Material* DigitalGlitch::CameraComponent::GlitchMaterial() {
    if (material_) return material_.Get();
    if (!Shader) return nullptr;
    pf::Material* material = pf::Material::Create(Shader.Get());
    material->SetTexture("_GlitchTex", GlitchTexture.Get());
    // The scale is screen size over texture size: 1920 pixels over a 512 texel texture repeat it
    // 3.75 times. It is worked out once per material, and the size test avoids dividing by zero.
    if (pf::Texture* texture = GlitchTexture.Get(); texture && texture->Width() > 0 && texture->Height() > 0)
        material->SetTextureScale("_GlitchTex",
                                  {static_cast<float>(pf::Screen::Width()) / static_cast<float>(texture->Width()),
                                   static_cast<float>(pf::Screen::Height()) / static_cast<float>(texture->Height())});
    material_ = material;
    return material;
}

void DigitalGlitch::CameraComponent::OnRenderImage(pf::RenderTexture* source, pf::RenderTexture* destination) {
    pf::Material* material = GlitchMaterial();
    if (!material) {
        // The destination still has to receive the picture, so it is copied unchanged.
        pf::Graphics::Blit(source, destination);
        return;
    }
    material->SetFloat("_Intensity", Intensity);
    material->SetColor("_ColorTint", TintColor);
    material->SetFloat("_BurnColors", BurnColors ? 1.f : 0.f);
    material->SetFloat("_DodgeColors", DodgeColors ? 1.f : 0.f);
    material->SetFloat("_PerformUVShifting", PerformUVShifting ? 1.f : 0.f);
    material->SetFloat("_PerformColorShifting", PerformColorShifting ? 1.f : 0.f);
    material->SetFloat("_PerformScreenShifting", PerformScreenShifting ? 1.f : 0.f);
    // At zero intensity the timers stand still, so the flicker branch below cannot be relied on to
    // replace a radius left from earlier.
    if (Intensity == 0) material->SetFloat("filterRadius", 0);
    // Intensity also speeds up the timers: a 0.02 second frame at intensity 2 adds 0.04.
    const float step = pf::Time::DeltaTime() * Intensity;
    glitchUp_ += step;
    glitchDown_ += step;
    flicker_ += step;
    if (flicker_ > flickerTime_) {
        material->SetFloat("filterRadius", ShiftAmount * pf::EngineRandom::Range(-3.f, 3.f) * Intensity);
        material->SetTextureOffset("_GlitchTex", {pf::EngineRandom::Range(-3.f, 3.f), pf::EngineRandom::Range(-3.f, 3.f)});
        flicker_ = 0;
        DrawTimers();
    }
    if (glitchUp_ > glitchUpTime_) {
        // The chance grows with intensity: the random value must fall below 0.1 at intensity 1 and
        // below 0.5 at 5. A failed draw resets the flip.
        const bool flip = pf::EngineRandom::Value() < Intensity * 0.1f;
        material->SetFloat("flipUp", flip ? pf::EngineRandom::Value() * Intensity : 0.f);
        glitchUp_ = 0;
        glitchUpTime_ = RedrawFlipTime();
    }
    if (glitchDown_ > glitchDownTime_) {
        const bool flip = pf::EngineRandom::Value() < Intensity * 0.1f;
        // The resting value here is 1, where flipUp rests at 0, so the random amount is taken off
        // from the other end.
        material->SetFloat("flipDown", flip ? 1.f - pf::EngineRandom::Value() * Intensity : 1.f);
        glitchDown_ = 0;
        glitchDownTime_ = RedrawFlipTime();
    }
    const float frequency = RandomGlitchFrequency ? 1.f : GlitchFrequency;
    // Displacement has no timer and is drawn anew for each image. At intensity 1 and a fixed
    // frequency of 0.5 the threshold is 0.05.
    const bool displace = pf::EngineRandom::Value() < Intensity * 0.1f * frequency;
    material->SetFloat("displace", displace ? pf::EngineRandom::Value() * Intensity : 0.f);
    pf::Graphics::Blit(source, destination, material);
}

} // namespace Kestrova
