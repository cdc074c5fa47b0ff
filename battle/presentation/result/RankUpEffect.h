#pragma once
// The league change overlays of the result screen. Each shows the league
// badge, plays a short timed sequence with sounds and a text line, offers a
// confirm button, then flies the badge to the result screen's league slot,
// hands the league to the screen and gives it its buttons back. Both are
// shown and hidden through the alpha of their UI panel.
//
// - RankUpEffect: a promotion, or the entry into league placement
//   (ENTERASSIGN, the badge of league NONE); and the two promotion-series
//   popups, which leave the overlay hidden.
// - RankDownEffect (RankDownEffect.h): a demotion, the old badge dropping
//   away as the new one takes its place.
//
// Decided:
// - A confirm (or the automatic close at the end of the wait) once the
//   closing flight has begun changes nothing: one flight, one hand-over.
// - A league value whose "WAITROOM_READY_" sound does not exist (NONE)
//   plays no animal sound; the sequence goes on to the confirm and the
//   automatic close.
#include <functional>
#include <memory>
#include <string>

#include "battle/presentation/result/ResultLeagueChange.h"
#include "core/app/ComponentInstance.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"

class LeagueData;
namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Panel;
class Sprite;
} // namespace pf::ui

namespace league_effect {

// The player's league (the signed-in user's), NONE before the login.
Duskwarden::Model::League PlayerLeague();
bool PlayerIsAssigningLeague();
// The badge and its level mark of a league (icons empty without a row).
void ShowBadge(pf::ui::Sprite* badge, pf::ui::Sprite* levelMark, Duskwarden::Model::League league);
// The closing flight: the badge shrinks to 0.85 over 0.85 s and moves to
// the target over 1 s, both easing out exponentially; `landed` runs when
// the move ends.
void FlyBadge(pf::Transform& badge, const pf::Transform* target, std::function<void()> landed);
// The result screen gets its buttons back after the badge.
void GiveBackButtons(Duskwarden::Model::League league, bool isAssigning);

} // namespace league_effect

class RankUpEffect : public ComponentInstance<RankUpEffect> {
public:
    static constexpr float kGrowScale = 1.6f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kTextDelay = 0.1f;
    static constexpr float kSoundDelay = 1.f;
    static constexpr float kConfirmDelay = 2.f;
    static constexpr float kAutoCloseDelay = 6.f;

    // The tree ("UI/RankUpEffect"): a panel with "Spr_Back_Shade" and
    // "Panel" holding "Spr_RankUp_League_Icon" (child
    // "Spr_RankUp_League_Level_Icon"), "Btn_RankUp_Confirm",
    // "Label_RankUp_Desc", the decoration "Wing" and the flight's target
    // "ChangeIcon". Hidden (alpha 0).
    static void BuildTemplate(pf::SceneObject& root);

    void ShowRankUpEffect();
    void InitBeforeRankUpEffect();
    void StartRankUpEffectStep();
    void ShowTireUpStart(int upgradepoint);
    void ShowTireUpFail(int resultpoint);
    void OnClickCloseRankUpEffect();
    void PlayRankUpSoundByLeagueAnimal();
    void SetActiveFalseObjExceptLeagueMark();
    void SetBatnStatusAndClosePanel();

    float Alpha() const;
    bool IsFlying() const { return flying_; }

    pf::Ref<pf::ui::Sprite> sprRankIcon;
    pf::Ref<pf::ui::Sprite> sprRankLevelIcon;
    pf::Ref<pf::SceneObject> objBackShade;
    pf::Ref<pf::SceneObject> objConfirmBtn;
    pf::Ref<pf::ui::Label> lbRankUpDesc;
    pf::Ref<pf::SceneObject> wing;
    pf::Ref<pf::Transform> transChangeIcon;
    pf::Vector3 resetPos{};
    const LeagueData* leagueData = nullptr;

protected:
    void _OnCreate() override;

private:
    void FindParts();
    bool partsFound_ = false;
    pf::Routine RankUpSequence();
    void SetAlpha(float alpha);
    pf::Ref<pf::ui::Panel> panel_;
    bool enterAssign_ = false;
    bool flying_ = false;
};

// A state-machine behaviour: entering its state machine sets the animator's
// integer ParamID to a random number from min (included) to max (excluded).
class Random_Motion : public pf::StateMachineBehaviour {
public:
    std::string ParamID;
    int min = 0;
    int max = 0;

    void OnStateMachineEnter(pf::Animator& animator, int stateMachinePathHash) override;
};
