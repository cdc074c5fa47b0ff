#pragma once
// The warning box's pulse: the box shrinks to 0.8 over 0.3 s, then after
// 0.5 s grows to 0.86 over 0.8 s, and so on (a 1.6 s cycle), with
// isNotiBox_Scale_Up choosing the next move and flipping at each one. Each
// time the box is enabled its scale tweens are killed and the move the flag
// selects starts again; the first move after creation is the shrink.
//
// Decided: the box takes its transform and its labels "Label1" and "Label2"
// whenever it is created, also when it displaces an earlier box as the
// scene's instance (which skips the creation hook), so a second box never
// pulses a missing transform.
#include <string>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"

namespace pf {
class Transform;
}
namespace pf::ui {
class Label;
}

class WarningNotiBoxEffect : public ComponentInstance<WarningNotiBoxEffect> {
public:
    static constexpr float kShrinkScale = 0.8f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kGrowDelay = 0.5f;
    static constexpr float kGrowScale = 0.86f;
    static constexpr float kGrowSeconds = 0.8f;

    pf::Ref<pf::Transform> tNotiMapBox;
    pf::Ref<pf::ui::Label> lbNotiMapInfo1;
    pf::Ref<pf::ui::Label> lbNotiMapInfo2;
    bool isNotiBox_Scale_Up = false;

    void Awake() override;
    void OnEnable() override;

    void SetNotiMapInfoLabel(const std::string& text);
    void SetNotiMapInfoLabel2(const std::string& text);

private:
    void TakeParts();
    void NextMove();
};
