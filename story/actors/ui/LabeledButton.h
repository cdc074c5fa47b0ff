#pragma once
// A canvas button with a label whose colour follows the button's selection
// state: the state's colour of labelColors × the block's multiplier ×
// LabelColorMultiplier, faded over the block's fade duration in scaled time
// (at once for an instant transition).
#include <memory>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "story/engine/common/Tweener.h"

namespace KestroCommon {

class LabeledButton : public pf::canvas::Button {
public:
    LabeledButton() = default;
    LabeledButton(const LabeledButton& other);
    ~LabeledButton() override;

    // The label; when unset at Start, the first text on the object or below.
    pf::Ref<pf::canvas::Text> labelText;
    pf::canvas::ColorBlock labelColors = pf::canvas::ColorBlock::defaultColorBlock();

    pf::canvas::Text* Label() const { return labelText.Get(); }
    pf::canvas::ColorBlock LabelColorBlock() const { return labelColors; }
    pf::Color LabelColorMultiplier() const { return labelColorMultiplier_; }
    // Re-applies the current state with a fade.
    void SetLabelColorMultiplier(pf::Color color);

    void Awake() override;
    void Start() override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    pf::Color labelColorMultiplier_{1.f, 1.f, 1.f, 1.f};
    std::unique_ptr<Kestrova::Tweener<Kestrova::ColorTween>> tintTweener_;
};

} // namespace KestroCommon
