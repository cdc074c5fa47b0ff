/*
 * Sets shaders on shared materials when an object wakes, either for its own particle renderer or
 * for the mesh renderers below it. A shader that is not found leaves the material as it was.
 * Stencil walks the mesh list gathered on waking, so it has no effect before that.
 */
#include "battle/presentation/effects/ShaderLinkers.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Shader.h"

void LanternFx_Linker::Awake() {
    auto* renderer = GetComponent<pf::ParticleSystemRenderer>();
    if (!renderer) {
        ZuLogger::LogError("renderer is Null. Please Check ParticleSystemRenderer Component");
        return;
    }
    pf::Material* material = renderer->SharedMaterial();
    if (!material) {
        ZuLogger::LogWarning("[LanternFx_Linker] the renderer of " + Name() + " has no material");
        return;
    }
    if (pf::Shader* found = pf::Shader::Find(GetShader())) material->SetShader(found);
}

std::string LanternFx_Linker::GetShader() const {
    switch (shader) {
    case ShaderType::MOBILE_PARTICLES_ADDITIVE: return "Mobile/Particles/Additive";
    case ShaderType::MOBILE_PARTICLES_ALPHA_BLENDED: return "Mobile/Particles/Alpha Blended";
    // ETC, like a value outside the enum, takes the name set in the scene.
    default: return shaderName;
    }
}

void ShaderLinker::Awake() {
    meshes.clear();
    pf::Shader* rig = pf::Shader::Find(RigShader);
    for (pf::MeshRenderer* mesh : GetComponentsInChildren<pf::MeshRenderer>(true)) {
        meshes.emplace_back(mesh);
        if (pf::Material* material = mesh->SharedMaterial(); material && rig) material->SetShader(rig);
    }
}

// Goes through GetMaterial rather than the SharedMaterial used in Awake, so that the mask
// reference is set per renderer.
void ShaderLinker::Stencil(bool active) {
    for (const auto& mesh : meshes)
        if (pf::MeshRenderer* live = mesh.Get())
            if (pf::Material* own = live->GetMaterial()) own->SetInt("_StencilRef", active ? 2 : 0);
}
