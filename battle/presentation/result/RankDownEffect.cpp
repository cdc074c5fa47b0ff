/*
 * Plays the demotion on the result screen as a chain of timed steps, each starting the next.
 * ShowRankDownEffect resets the overlay, fills both badges and starts a wait; the wait starts the
 * badge swap; the end of the new badge's drop brings the confirm button and a tremble. A tap or
 * the end of the tremble then flies the new badge to the league slot, and the landing hides the
 * overlay and returns the buttons to the result screen. The flag flying_ keeps the close from
 * running twice, and the panel's alpha tells whether the overlay is still showing.
 */
#include "battle/presentation/result/RankDownEffect.h"

#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/RankUpEffect.h"
#include "core/app/ZuObjectFinder.h"
#include "core/sound/SoundEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/records/LeagueRecords.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

namespace {

// Both badges have a child of this name, so FindParts has to look it up by a path through the
// parent badge.
constexpr const char* kLevelMark = "Spr_RankDown_League_Level_Icon";

void RankDownEffectSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}

// Switches the whole object that carries the component, not the component alone. An empty
// reference is skipped, so an incomplete tree does not stop the sequence.
template <class T>
void RankDownEffectSetActive(const pf::Ref<T>& component, bool active) {
    if (T* live = component.Get()) live->gameObject()->SetActive(active);
}

void Badge(pf::SceneObject& root, const char* name) {
    pf::SceneObject* badge = pf::CreateChild(root, name, pf::TemplateRoot::UI);
    badge->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*badge, kLevelMark, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
}

} // namespace

void RankDownEffect::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    auto* layer = root.AddComponent<pf::ui::Panel>();
    layer->SetAlpha(0.f);
    layer->SetDepth(50);
    // Over the result: its shade takes the touches meant for the result until the confirm.
    dw::templates::Hit<pf::ui::Sprite>(root, "Spr_Back_Shade", 0.f, 0.f, 1280, 720, 0, TemplateRoot::UI);
    Badge(root, "Spr_RankDown_League_Icon_Before");
    Badge(root, "Spr_RankDown_League_Icon_After");
    dw::templates::Hit<pf::ui::Sprite>(root, "Btn_RankDown_Confirm", 0.f, -240.f, 240, 80, 10, TemplateRoot::UI)
        ->gameObject()
        ->AddComponent<ZuUIButton>();
    pf::CreateChild(root, "Label_RankDown_Desc", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // The result screen's league slot, top left.
    pf::CreateChild(root, "ChangeIcon", TemplateRoot::UI)->transform()->SetLocalPosition({-520.f, 300.f, 0.f});
    // Added after the children, so that the lookups of FindParts have a complete tree to search.
    root.AddComponent<RankDownEffect>();
}

void RankDownEffect::_OnCreate() { FindParts(); }

// Runs from _OnCreate and again from InitBeforeRankDownEffect, so the overlay works whichever
// comes first. The flag is set before the lookups: the tap handler is registered once, and a part
// that was not found is not searched for again.
void RankDownEffect::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    pf::Transform* root = transform();
    panel_ = pf::Ref<pf::ui::Panel>(GetComponent<pf::ui::Panel>());
    sprRankIcon_Before = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "Spr_RankDown_League_Icon_Before"));
    sprRankLevelIcon_Before = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, std::string("Spr_RankDown_League_Icon_Before/") + kLevelMark));
    sprRankIcon_After = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "Spr_RankDown_League_Icon_After"));
    sprRankLevelIcon_After = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, std::string("Spr_RankDown_League_Icon_After/") + kLevelMark));
    objBackShade = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Spr_Back_Shade"));
    objConfirmBtn = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Btn_RankDown_Confirm"));
    lbRankDownDesc = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Label_RankDown_Desc"));
    if (pf::SceneObject* target = ZuObjectFinder::FindChild(root, "ChangeIcon")) transChangeIcon = pf::Ref<pf::Transform>(target->transform());
    if (pf::SceneObject* confirm = objConfirmBtn.Get())
        if (auto* tap = confirm->GetComponent<ZuUIButton>()) tap->EventClick([this] { OnClickCloseRankDownEffect(); });
}

// Without a panel the answer is 0, which LastMovement takes as hidden.
float RankDownEffect::Alpha() const { return panel_ ? panel_->Alpha() : 0.f; }

void RankDownEffect::SetAlpha(float alpha) {
    if (pf::ui::Panel* panel = panel_.Get()) panel->SetAlpha(alpha);
}

// Puts back what an earlier run changed: the parts hidden for the flight, the badge positions and
// flying_, which stays true after a landing and would block the next close.
void RankDownEffect::InitBeforeRankDownEffect() {
    FindParts();
    flying_ = false;
    SetAlpha(1.f);
    // A tween still running on this badge would go on writing its position and override the reset
    // below.
    if (pf::ui::Sprite* after = sprRankIcon_After.Get()) pf::tween::DOKill(after->transform());
    RankDownEffectSetActive(sprRankIcon_Before, true);
    RankDownEffectSetActive(sprRankIcon_After, true);
    RankDownEffectSetActive(lbRankDownDesc, true);
    RankDownEffectSetActive(objConfirmBtn, false);
    RankDownEffectSetActive(objBackShade, true);
    // The old badge rests at height 18, and the new one waits above it at 600 until the swap.
    if (pf::ui::Sprite* before = sprRankIcon_Before.Get()) before->transform()->SetLocalPosition({0.f, kBadgeHeight, 0.f});
    if (pf::ui::Sprite* after = sprRankIcon_After.Get()) after->transform()->SetLocalPosition({0.f, kAboveHeight, 0.f});
}

void RankDownEffect::ShowRankDownEffect() {
    InitBeforeRankDownEffect();
    // The player's record must already hold the lower league here. The old league is derived from
    // it as the next one up, so a demotion is shown as a single step.
    leagueDown_After = league_effect::PlayerLeague();
    leagueDown_Before = LeagueExtension::NextLeague(leagueDown_After);
    league_effect::ShowBadge(sprRankIcon_Before.Get(), sprRankLevelIcon_Before.Get(), leagueDown_Before);
    league_effect::ShowBadge(sprRankIcon_After.Get(), sprRankLevelIcon_After.Get(), leagueDown_After);
    if (pf::ui::Label* desc = lbRankDownDesc.Get())
        desc->SetText(LocalizationDB::StringFormat("{0}리그로 강등되었습니다!",
                                                   LeagueExtension::GetLocalizationName(leagueDown_After)));
    // Both waits are stopped first, so that showing the overlay again does not leave an earlier
    // run to swap or close the new one early.
    StopRoutine("FirstWait");
    StopRoutine(kLastMovement);
    StartRoutine(FirstWait(), "FirstWait");
}

pf::Routine RankDownEffect::FirstWait() {
    co_await pf::WaitForSeconds(kFirstWait);
    ShowDownLeague();
}

// The two moves overlap. The new badge falls from 600 to 18 in the first 0.3 s, while the old one
// starts after 0.2 s and reaches -620 at 0.5 s.
void RankDownEffect::ShowDownLeague() {
    if (pf::ui::Sprite* before = sprRankIcon_Before.Get())
        pf::tween::DOLocalMoveY(before->transform(), kBelowHeight, kDropSeconds)->SetDelay(kDropDelay);
    pf::ui::Sprite* after = sprRankIcon_After.Get();
    // Without the new badge the chain ends here, because its completion callback is what leads to
    // the confirm button and the automatic close.
    if (!after) return;
    // The callback holds a reference and checks it when the tween ends, since the overlay may be
    // gone by then.
    const pf::Ref<RankDownEffect> self(this);
    pf::tween::DOLocalMoveY(after->transform(), kBadgeHeight, kDropSeconds)->OnComplete([self] {
        if (RankDownEffect* live = self.Get()) live->SlowMovementChangeLeague();
    });
}

void RankDownEffect::SlowMovementChangeLeague() {
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UPGRADE_FAIL);
    RankDownEffectSetActive(objConfirmBtn, true);
    StartRoutine(LastMovement(), kLastMovement);
}

// Trembles for 3 s and then closes by itself. Counted from ShowRankDownEffect that is about 1.5 +
// 0.3 + 3 = 4.8 s.
pf::Routine RankDownEffect::LastMovement() {
    if (pf::ui::Sprite* after = sprRankIcon_After.Get())
        pf::tween::DOPunchPosition(after->transform(), {-10.f, 10.f, 0.f}, kTrembleSeconds, 4, 1.f);
    co_await pf::WaitForSeconds(kTrembleSeconds);
    // The exact comparison works because this class sets the alpha only to 0 or 1.
    if (Alpha() == 1.f) OnClickCloseRankDownEffect();
}

// The new badge and the panel stay on, since the flight still has to be seen.
void RankDownEffect::SetActiveFalseObjExceptLeagueMark() {
    RankDownEffectSetActive(sprRankIcon_Before, false);
    RankDownEffectSetActive(lbRankDownDesc, false);
    RankDownEffectSetActive(objConfirmBtn, false);
    RankDownEffectSetActive(objBackShade, false);
}

// Reached by the confirm button and by the end of LastMovement; whichever comes first sets flying_
// and the other returns at once.
void RankDownEffect::OnClickCloseRankDownEffect() {
    if (flying_) return;
    pf::ui::Sprite* after = sprRankIcon_After.Get();
    if (!after) return;
    flying_ = true;
    StopRoutine("FirstWait");
    StopRoutine(kLastMovement);
    // The tremble and the flight both move this transform. The kill has to come before FlyBadge,
    // or it would take the flight's own tweens with it.
    pf::tween::DOKill(after->transform());
    SetActiveFalseObjExceptLeagueMark();
    const pf::Ref<RankDownEffect> self(this);
    league_effect::FlyBadge(*after->transform(), transChangeIcon.Get(), [self] {
        if (RankDownEffect* live = self.Get()) live->SetBatnStatusAndClosePanel();
    });
}

// Runs when the badge has landed. The league is read again from the player, and the demotion flag
// is cleared on the result screen if that screen still exists.
void RankDownEffect::SetBatnStatusAndClosePanel() {
    SetAlpha(0.f);
    league_effect::GiveBackButtons(league_effect::PlayerLeague(), league_effect::PlayerIsAssigningLeague());
    if (Ingame_Result* result = Ingame_Result::inst()) result->LeagueProperties().isRankDown = false;
}
