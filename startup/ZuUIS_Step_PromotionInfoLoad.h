#pragma once
// The promotion step: requests the PROMOTION notices for the current
// language and build platform (under the loading overlay). The list becomes
// the player's promotion notices, each notice's id overwritten with its
// position; the first notice's image is loaded through the step's texture
// loader (child "TextureLoader"), and its report (with or without a
// texture) ends the step. No notice ends the step at once; a failed request
// runs the step again after the delayed call (delay 1).
//
// Decided: a step object without its "TextureLoader" child gets one, so a
// layout that lacks it still ends the step.
#include "platform/engine/Object.h"
#include "startup/ZuUIS_StepBase.h"

class ZuTextureLoader;

class ZuUIS_Step_PromotionInfoLoad : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::PromotionInfoLoad; }

protected:
    void _OnCreate() override;
    void _Execute() override;

private:
    pf::Ref<ZuTextureLoader> _textureLoader;
};
