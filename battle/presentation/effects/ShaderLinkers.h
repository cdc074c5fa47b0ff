#pragma once
// Put the shader an effect's renderers need on their materials when the
// effect is made, as the asset bundles carry materials without it.
// - LanternFx_Linker: a particle effect's renderer, one of the two mobile
//   particle shaders or a shader named in the scene.
// - ShaderLinker: every mesh of a character rig below it, the rig shader;
//   Stencil switches the rig's mask reference.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class MeshRenderer;
}

class LanternFx_Linker : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(ShaderType, std::int32_t, (MOBILE_PARTICLES_ADDITIVE, 0), (MOBILE_PARTICLES_ALPHA_BLENDED, 1),
                     (ETC, 2));

    ShaderType shader = ShaderType::MOBILE_PARTICLES_ADDITIVE;
    std::string shaderName;

    void Awake() override;
    std::string GetShader() const;
};

class ShaderLinker : public pf::ScriptBehaviour {
public:
    static constexpr const char* RigShader = "Live2D Cubism/Unlit";

    std::vector<pf::Ref<pf::MeshRenderer>> meshes;

    void Awake() override;
    void Stencil(bool active);
};
