#pragma once
// The animated family mark of the perk-page editor (template "researchmark"):
// one animator state per family and "stay" for a page without a main perk.
// The placement operations move and scale "Drawables" for the family
// animations that call them.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class Animator;
class Transform;
} // namespace pf

class ResearchMark : public pf::ScriptBehaviour {
public:
    // The state names are the member names; a family number is its value.
    PF_ENUM_IN_CLASS(AnimationName, int, (stay, 0), green, blue, red, purple, pink);

    void Awake() override;
    void PlayAnimation(AnimationName name);
    // The state for a family number, "stay" outside 1 to 5.
    static AnimationName ForFamily(int familyNumber);

    void redpos();
    void bluepos();
    void purplepos();
    void greenpos();
    void pinkpos();

    pf::Transform* p_drawpos() const { return drawpos.Get(); }
    pf::Animator* p_animator() const { return animator.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    void Bind();
    void Place(float x, float y, float scale);

    pf::Ref<pf::Transform> drawpos;
    pf::Ref<pf::Animator> animator;
};
