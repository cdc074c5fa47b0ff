/*
 * Makes the stock effects available from code: one shader declaration, one generated texture and
 * six templates. The shader is declared at once, while texture creation and template building are
 * handed over as functions. The glitch template finds its shader and texture by name when it is
 * built, so both have to be registered by then. Rain and snow share one particle setup and differ
 * in lifetime and speed.
 */
#include "story/actors/effects/DefaultEffectTemplates.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "story/actors/effects/DigitalGlitch.h"
#include "story/actors/effects/ShakeActor.h"
#include "story/actors/effects/WeatherEffects.h"
#include "story/actors/spawn/SpawnManager.h"

namespace Kestrova {

namespace {

constexpr const char* GlitchTexturePath = "Kestrova/Textures/GlitchNoise";

std::string EffectPath(const char* name) { return std::string(SpawnManager::EffectsPathPrefix) + name; }

// Falling particles that live long enough to cross the frame.
void Weather(pf::SceneObject& root, float lifetime, float speed) {
    auto* particles = root.AddComponent<pf::ParticleSystem>();
    particles->Main().loop = true;
    particles->Main().startLifetime = lifetime;
    // Start speed alone carries rain 1.5 * 20 = 30 units and snow 8 * 1 = 8 units over a lifetime.
    particles->Main().startSpeed = speed;
    // Living particles number about rate times lifetime, so the cap is met at 5000 / 1.5, some
    // 3333 a second, for rain and at 5000 / 8 = 625 for snow.
    particles->Main().maxParticles = 5000;
    particles->Emission().rateOverTime = 1;
    particles->VelocityOverLifetime().enabled = true;
}

pf::ShaderPropertyDecl Property(std::string name, pf::ShaderPropertyType type) {
    pf::ShaderPropertyDecl property;
    property.name = std::move(name);
    property.type = type;
    return property;
}

pf::Texture2D* CreateGlitchNoise() {
    // Hashed grey values: a blocky noise the glitch pass shifts the picture by.
    constexpr int size = 64;
    pf::Texture2D* texture = pf::Texture2D::Create(size, size, pf::TextureFormat::RGBA32, false);
    texture->SetName("GlitchNoise");
    std::vector<pf::Color> pixels;
    pixels.reserve(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // x / 4 gives four neighbouring pixels the same value, so blocks are 4 wide and 1
            // high, 16 to a row. Unsigned overflow wraps by definition, and no random source is
            // used, so the pattern is the same on each run.
            std::uint32_t h = static_cast<std::uint32_t>(x / 4) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            // The low byte, 0 to 255, becomes a grey from 0 to 1. At x 0 to 3 and y 0, h stays 0
            // and the block is black.
            const float v = static_cast<float>((h ^ (h >> 16)) & 0xffu) / 255.0f;
            // Appended row by row, so pixel (x, y) sits at y * 64 + x; (5, 2) is index 133.
            pixels.push_back({v, v, v, 1.f});
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

} // namespace

void RegisterDefaultEffectTemplates() {
    pf::ShaderDecl glitchShader;
    glitchShader.name = DigitalGlitch::ShaderName;
    glitchShader.properties.push_back(Property("_GlitchTex", pf::ShaderPropertyType::Texture));
    glitchShader.properties.push_back(Property("_ColorTint", pf::ShaderPropertyType::Color));
    for (const char* name : {"_Intensity", "_BurnColors", "_DodgeColors", "_PerformUVShifting", "_PerformColorShifting",
                             "_PerformScreenShifting", "filterRadius", "flipUp", "flipDown", "displace"})
        glitchShader.properties.push_back(Property(name, pf::ShaderPropertyType::Float));
    // The declaration is moved away here, so properties must be added above this call.
    pf::Shader::Register(std::move(glitchShader));
    pf::Resources::Register<pf::Texture2D>(GlitchTexturePath, &CreateGlitchNoise);

    pf::RegisterTemplate(EffectPath("Rain"), [](pf::SceneObject& root) {
        Weather(root, 1.5f, 20.f);
        root.AddComponent<Rain>();
    });
    pf::RegisterTemplate(EffectPath("Snow"), [](pf::SceneObject& root) {
        Weather(root, 8.f, 1.f);
        root.AddComponent<Snow>();
    });
    pf::RegisterTemplate(EffectPath("ShakeCharacter"), [](pf::SceneObject& root) { root.AddComponent<ShakeCharacter>(); });
    pf::RegisterTemplate(EffectPath("ShakeBackground"),
                         [](pf::SceneObject& root) { root.AddComponent<ShakeBackground>(); });
    pf::RegisterTemplate(EffectPath("ShakePrinter"), [](pf::SceneObject& root) { root.AddComponent<ShakePrinter>(); });
    pf::RegisterTemplate(EffectPath("DigitalGlitch"), [](pf::SceneObject& root) {
        auto* glitch = root.AddComponent<DigitalGlitch>();
        // Runs when the template is built, not at registration; the shader name and texture path
        // must be the ones registered above.
        glitch->glitchShader = pf::Shader::Find(DigitalGlitch::ShaderName);
        glitch->glitchTexture = pf::Resources::Load<pf::Texture2D>(GlitchTexturePath);
    });
}

} // namespace Kestrova
