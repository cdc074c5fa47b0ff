#pragma once
// Helpers on character-rig pictures:
// - Live2D_Title_Resize fits the title rig "title_zividu" to the screen's
//   shape whenever the screen size changes: on a tall screen (height over
//   width above 0.6) it lifts and enlarges the rig, else it sits at the
//   origin at scale 2.7; when removed it frees the rig's mask textures.
// - Live2D_VertexPosition keeps the child "Eye_FX" on one vertex of the
//   rig's drawable "eyefx" each frame.
// - Live2D_Parts_SetActive has no behaviour; scenes name it.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::rig {
class RigModel;
}

class Live2D_Title_Resize : public pf::ScriptBehaviour {
public:
    static constexpr float BaseScale = 2.7f;
    // Height over width above which the screen counts as tall.
    static constexpr float TallRatio = 0.6f;

    pf::Ref<pf::Transform> parent;
    pf::Ref<pf::SceneObject> live2d;
    int pre_width = 0;
    int pre_height = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

class Live2D_VertexPosition : public pf::ScriptBehaviour {
public:
    static constexpr const char* DrawableName = "Drawables/eyefx";

    pf::Ref<pf::rig::RigModel> rig;
    pf::Ref<pf::SceneObject> obj;
    int vertex_num = 0;
    std::vector<pf::Vector3> vector;

    void Start() override;
    void Update() override;
};

class Live2D_Parts_SetActive : public pf::ScriptBehaviour {};
