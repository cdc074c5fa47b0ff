#pragma once
// The battle widget of a timed action: a description, a bar that fills over
// the casting time and a cancel button. When the time is up it runs the end
// action and closes; the cancel button runs the cancel action and closes.
// Closing from outside (the back key, the end of the match) runs neither.
//
// Template "UIB_Casting" (anchored at the top, closed with the match):
// "Label" (the description), "Progress" (the bar), "CancelButton" with its
// caption.
//
// The data is a ZuCastingInfo (a ZuCastingSkillInfo is one); the bar takes
// it before it opens. A casting time of 0 or less completes on the first
// frame after opening.
#include <functional>
#include <string>

#include "battle/panels/ZuBattleUI.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
}
class ZuUISlider;

struct ZuCastingInfo {
    virtual ~ZuCastingInfo() = default;
    std::string desc;
    float castingTime = 0;
    // Carried with the data; the bar shows its cancel button in every case.
    bool ishideButton = false;
    std::function<void()> endCallback;
    std::function<void()> cancelCallback;
};

struct ZuCastingSkillInfo : ZuCastingInfo {
    int skillId = 0;
};

class ZuUIB_Casting : public ZuBattleUI {
public:
    ZuUIB_Casting() = default;
    // A copy finds its own parts in Init.
    ZuUIB_Casting(const ZuUIB_Casting& other) : ZuBattleUI(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    void Clear() override;
    void SetData(const pf::Box& info) override;
    void Open() override;
    void Close() override;

    void SetProgressBar(float fraction);
    void OnClickCancelButton();

    bool p_isEnable() const { return _isEnable; }
    float p_progress() const { return _progress; }
    float p_duration() const { return _duration; }
    float BarValue() const;

protected:
    void Progress(float tick) override;

private:
    void SetDefaultInfo(const ZuCastingInfo& info);

    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<ZuUISlider> _progressBar;
    pf::Ref<pf::SceneObject> _cancelButton;
    bool _isEnable = false;
    float _progress = 0;
    float _duration = 0;
    std::function<void()> _cancelCallback;
    std::function<void()> _endCallback;
};
