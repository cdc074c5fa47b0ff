#pragma once
// The demotion overlay of the result screen (see RankUpEffect.h for both):
// the old league's badge drops away, the new one drops in and trembles, and
// after a confirm (or 3 s) flies to the screen's league slot.
#include "battle/presentation/result/ResultLeagueChange.h"
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Panel;
class Sprite;
} // namespace pf::ui

class RankDownEffect : public ComponentInstance<RankDownEffect> {
public:
    static constexpr float kFirstWait = 1.5f;
    static constexpr float kDropDelay = 0.2f;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr float kTrembleSeconds = 3.f;
    static constexpr float kBadgeHeight = 18.f;
    static constexpr float kBelowHeight = -620.f;
    static constexpr float kAboveHeight = 600.f;
    static constexpr const char* kLastMovement = "LastMovement";

    // The tree ("UI/RankDownEffect"): a panel with "Spr_Back_Shade",
    // "Spr_RankDown_League_Icon_Before" and "Spr_RankDown_League_Icon_After"
    // (each with a child "Spr_RankDown_League_Level_Icon"),
    // "Btn_RankDown_Confirm", "Label_RankDown_Desc" and the flight's target
    // "ChangeIcon". Hidden (alpha 0).
    static void BuildTemplate(pf::SceneObject& root);

    void ShowRankDownEffect();
    void InitBeforeRankDownEffect();
    void ShowDownLeague();
    void SlowMovementChangeLeague();
    void OnClickCloseRankDownEffect();
    void SetActiveFalseObjExceptLeagueMark();
    void SetBatnStatusAndClosePanel();

    float Alpha() const;
    bool IsFlying() const { return flying_; }

    pf::Ref<pf::ui::Sprite> sprRankIcon_Before, sprRankLevelIcon_Before;
    pf::Ref<pf::ui::Sprite> sprRankIcon_After, sprRankLevelIcon_After;
    pf::Ref<pf::SceneObject> objBackShade;
    pf::Ref<pf::SceneObject> objConfirmBtn;
    pf::Ref<pf::ui::Label> lbRankDownDesc;
    pf::Ref<pf::Transform> transChangeIcon;
    Duskwarden::Model::League leagueDown_Before = Duskwarden::Model::League::NONE;
    Duskwarden::Model::League leagueDown_After = Duskwarden::Model::League::NONE;

protected:
    void _OnCreate() override;

private:
    void FindParts();
    bool partsFound_ = false;
    pf::Routine FirstWait();
    pf::Routine LastMovement();
    void SetAlpha(float alpha);
    pf::Ref<pf::ui::Panel> panel_;
    bool flying_ = false;
};
