#pragma once
// The island map's note on restricted areas: how many reopenings are left
// of the match's steps, or that none will come any more.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
} // namespace pf::ui

class MiniMapDesc : public pf::ScriptBehaviour {
public:
    static constexpr int RightWidthMargin = 40;

    // The note's label "Label_Desc".
    static void BuildTemplate(pf::SceneObject& root);
    void Awake() override;
    void SetRestrictionStep(int currentStep, int reopenableStep);
    // The note's text for these steps.
    static std::string Text(int currentStep, int reopenableStep);

    pf::Ref<pf::ui::Label> desc;
};
