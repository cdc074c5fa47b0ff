/*
 * Plays the promotion overlay and holds the helpers that the demotion overlay shares with it.
 * ShowRankUpEffect resets the parts and picks the badge, then one routine runs the whole timeline
 * from the first sound to the automatic close. A confirm or that automatic close flies the badge
 * to the league slot, and the landing hides the panel and hands the league back to Ingame_Result.
 * Whether this is a plain promotion or the entry into placement is read once at the reset and kept
 * in enterAssign_, which then decides the badge, the text and the hand-over. The two
 * promotion-series messages go to a popup and touch none of this.
 */
#include "battle/presentation/result/RankUpEffect.h"

#include <optional>
#include <utility>

#include "battle/presentation/result/Ingame_Result.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/PopUpControl.h"

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

namespace {

constexpr float kFlightScale = 0.85f;
// The shrinking ends 0.15 s before the move does, so the end of the move marks the end of the
// whole flight.
constexpr float kFlightScaleSeconds = 0.85f;
constexpr float kFlightSeconds = 1.f;

void RankUpEffectSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}

// The point fills the placeholder of the message text. Without a popup control the message is
// logged as an error and dropped, and the caller is not told.
void ShowPromotionPopup(const char* titleKey, const char* messageKey, int point) {
    PopUpControl* popup = PopUpControl::inst();
    if (!popup) {
        ZuLogger::LogError("[RankUpEffect] no popup for the promotion series");
        return;
    }
    popup->CustomSimplePopup(PopUpControl::ButtonCountType::ONE, PopUpControl::PopupTitleType::DEFAULT,
                             LocalizationDB::Dynamic(titleKey), LocalizationDB::StringFormat(messageKey, point),
                             LocalizationDB::Dynamic("확인"), LocalizationDB::Dynamic("취소"), {}, {});
}

} // namespace

// --- what both overlays share ---

namespace league_effect {

// A missing player and a player without a user record both answer NONE, so callers need no null
// check of their own.
League PlayerLeague() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->league : League::NONE;
}

bool PlayerIsAssigningLeague() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->IsAssigningLeague();
}

// Either sprite may be null and is then skipped, which lets callers pass the result of Get()
// directly.
void ShowBadge(pf::ui::Sprite* badge, pf::ui::Sprite* levelMark, League league) {
    if (badge) badge->SetSpriteName(LeagueExtension::GetIconName(league));
    if (levelMark) levelMark->SetSpriteName(LeagueExtension::GetLevelMarkSpriteName(league));
}

void FlyBadge(pf::Transform& badge, const pf::Transform* target, std::function<void()> landed) {
    // Started together with the move below; both tweens run on the same transform but change
    // different properties.
    pf::tween::DOScale(&badge, kFlightScale, kFlightScaleSeconds)->SetEase(pf::tween::Ease::OutExpo);
    // Without a target the badge moves to where it already is. That tween still takes its full
    // second and then runs the callback, so the overlay closes and the buttons come back even when
    // the slot is missing. World positions are used because badge and slot can have different
    // parents.
    const pf::Vector3 to = target ? target->Position() : badge.Position();
    pf::tween::DOMove(&badge, to, kFlightSeconds)->SetEase(pf::tween::Ease::OutExpo)->OnComplete(std::move(landed));
}

// The league is set before the buttons are enabled. Without a result screen there is nothing to
// give back and the call does nothing.
void GiveBackButtons(League league, bool isAssigning) {
    Ingame_Result* result = Ingame_Result::inst();
    if (!result) return;
    result->SetLeague(league, isAssigning);
    result->SetEnableButtons();
}

} // namespace league_effect

// --- RankUpEffect ---

void RankUpEffect::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    auto* layer = root.AddComponent<pf::ui::Panel>();
    layer->SetAlpha(0.f);
    layer->SetDepth(50);
    // Over the result: its shade takes the touches meant for the result until the confirm.
    dw::templates::Hit<pf::ui::Sprite>(root, "Spr_Back_Shade", 0.f, 0.f, 1280, 720, 0, TemplateRoot::UI);
    pf::SceneObject* panel = pf::CreateChild(root, "Panel", TemplateRoot::UI);
    pf::SceneObject* badge = pf::CreateChild(*panel, "Spr_RankUp_League_Icon", TemplateRoot::UI);
    badge->AddComponent<pf::ui::Sprite>();
    // FindParts reads this position into resetPos, so a change here also moves the place where
    // each showing starts.
    badge->transform()->SetLocalPosition({0.f, 40.f, 0.f});
    pf::CreateChild(*badge, "Spr_RankUp_League_Level_Icon", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    dw::templates::Hit<pf::ui::Sprite>(*panel, "Btn_RankUp_Confirm", 0.f, -240.f, 240, 80, 10, TemplateRoot::UI)
        ->gameObject()
        ->AddComponent<ZuUIButton>();
    pf::CreateChild(*panel, "Label_RankUp_Desc", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*panel, "Wing", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // The result screen's league slot, top left.
    pf::CreateChild(root, "ChangeIcon", TemplateRoot::UI)->transform()->SetLocalPosition({-520.f, 300.f, 0.f});
    // Added last, when the children that FindParts looks up already exist.
    root.AddComponent<RankUpEffect>();
}

void RankUpEffect::_OnCreate() { FindParts(); }

// Safe to call repeatedly: the first call does the lookups and registers the tap handler, later
// ones return at once. The paths include "Panel/" for the parts below that child, so they must
// follow any change in BuildTemplate.
void RankUpEffect::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    pf::Transform* root = transform();
    panel_ = pf::Ref<pf::ui::Panel>(GetComponent<pf::ui::Panel>());
    sprRankIcon = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "Panel/Spr_RankUp_League_Icon"));
    sprRankLevelIcon = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, "Panel/Spr_RankUp_League_Icon/Spr_RankUp_League_Level_Icon"));
    objBackShade = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Spr_Back_Shade"));
    objConfirmBtn = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Panel/Btn_RankUp_Confirm"));
    lbRankUpDesc = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(root, "Panel/Label_RankUp_Desc"));
    wing = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Panel/Wing"));
    if (pf::SceneObject* target = ZuObjectFinder::FindChild(root, "ChangeIcon")) transChangeIcon = pf::Ref<pf::Transform>(target->transform());
    // Read once, before any flight has moved the badge. Reading it again at a later showing would
    // take the landing place for the starting place.
    if (pf::ui::Sprite* badge = sprRankIcon.Get()) resetPos = badge->transform()->LocalPosition();
    if (pf::SceneObject* confirm = objConfirmBtn.Get())
        if (auto* tap = confirm->GetComponent<ZuUIButton>()) tap->EventClick([this] { OnClickCloseRankUpEffect(); });
}

float RankUpEffect::Alpha() const { return panel_ ? panel_->Alpha() : 0.f; }

void RankUpEffect::SetAlpha(float alpha) {
    if (pf::ui::Panel* panel = panel_.Get()) panel->SetAlpha(alpha);
}

void RankUpEffect::ShowRankUpEffect() {
    InitBeforeRankUpEffect();
    StartRankUpEffectStep();
}

// The result screen must already hold its tier state when this runs, because the choice between
// promotion and placement is made here.
void RankUpEffect::InitBeforeRankUpEffect() {
    FindParts();
    flying_ = false;
    // Cleared so that the text of an earlier showing does not appear before RankUpSequence writes
    // the new one.
    if (pf::ui::Label* desc = lbRankUpDesc.Get()) desc->SetText({});
    RankUpEffectSetActive(objConfirmBtn, false);
    RankUpEffectSetActive(objBackShade, true);
    if (pf::ui::Label* desc = lbRankUpDesc.Get()) desc->gameObject()->SetActive(true);
    pf::ui::Sprite* badge = sprRankIcon.Get();
    if (badge) badge->transform()->SetLocalPosition(resetPos);
    const League league = league_effect::PlayerLeague();
    const LeagueDB* leagues = GameDB::league();
    // Stays null when the table is not there or has no row for the league; the level mark below
    // then gets an empty sprite name.
    leagueData = leagues ? leagues->Find(league) : nullptr;
    const Ingame_Result* result = Ingame_Result::inst();
    // Kept in a member because the closing step sets the screen's tier state back to NORMAL, while
    // text and hand-over still need the answer.
    enterAssign_ = result && result->ResultTierState() == Result_TierState::ENTERASSIGN;
    if (enterAssign_) {
        if (badge) badge->SetSpriteName(LeagueExtension::GetIconName(League::NONE));
        // Entering placement shows the badge of NONE, which has no level to mark. The other branch
        // switches the mark on again, as an earlier showing may have hidden it.
        if (pf::ui::Sprite* mark = sprRankLevelIcon.Get()) mark->gameObject()->SetActive(false);
    } else {
        if (pf::ui::Sprite* mark = sprRankLevelIcon.Get()) mark->gameObject()->SetActive(true);
        if (badge) badge->SetSpriteName(LeagueExtension::GetIconName(league));
        if (pf::ui::Sprite* mark = sprRankLevelIcon.Get())
            mark->SetSpriteName(leagueData ? leagueData->GetLevelMarkSprite() : std::string());
    }
    SetAlpha(1.f);
    RankUpEffectSetActive(wing, true);
}

void RankUpEffect::StartRankUpEffectStep() {
    // Ends a run that is still waiting, so two timelines never work on the same badge and button.
    StopRoutine("RankUpSequence");
    StartRoutine(RankUpSequence(), "RankUpSequence");
}

// The waits add up. The badge grows and the text appears at 0 s, the animal sound follows at 0.1 +
// 1 = 1.1 s, the confirm button at 3.1 s and the automatic close at 9.1 s.
pf::Routine RankUpEffect::RankUpSequence() {
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::RESULT_LEAGUE_UP);
    if (pf::ui::Sprite* badge = sprRankIcon.Get()) pf::tween::DOScale(badge->transform(), kGrowScale, kGrowSeconds);
    if (pf::ui::Label* desc = lbRankUpDesc.Get())
        desc->SetText(enterAssign_ ? LocalizationDB::Dynamic("Promotion_Carnovire_league")
                                   : LocalizationDB::StringFormat("{0}리그로 승급하셨습니다!",
                                                                  LeagueExtension::GetLocalizationName(
                                                                      league_effect::PlayerLeague())));
    co_await pf::WaitForSeconds(kTextDelay);
    co_await pf::WaitForSeconds(kSoundDelay);
    PlayRankUpSoundByLeagueAnimal();
    co_await pf::WaitForSeconds(kConfirmDelay);
    RankUpEffectSetActive(objConfirmBtn, true);
    co_await pf::WaitForSeconds(kAutoCloseDelay);
    // A confirm does not stop this routine, so it can arrive here late. After the landing the
    // alpha is 0 and nothing happens; during a flight, say one begun at 8.5 s, the alpha is still
    // 1 and flying_ turns the second close away.
    if (Alpha() == 1.f) OnClickCloseRankUpEffect();
}

void RankUpEffect::PlayRankUpSoundByLeagueAnimal() {
    // The sound is found by its enum name, built from the player's league group. Renaming an enum
    // value or a group therefore silences the sound, with a warning in the log.
    const std::string name = "WAITROOM_READY_" + LeagueExtension::ToLeagueGroup(league_effect::PlayerLeague());
    const std::optional<ZuE_SOUND_FX_TYPE> sound = PfEnumTable(ZuE_SOUND_FX_TYPE{}).TryParse(name);
    if (!sound) {
        ZuLogger::LogWarning("[RankUpEffect] no league sound " + name);
        return;
    }
    dw::PlayUiSound(*sound);
}

// Leaves the badge with its level mark visible for the flight.
void RankUpEffect::SetActiveFalseObjExceptLeagueMark() {
    RankUpEffectSetActive(objConfirmBtn, false);
    RankUpEffectSetActive(objBackShade, false);
    if (pf::ui::Label* desc = lbRankUpDesc.Get()) desc->gameObject()->SetActive(false);
    RankUpEffectSetActive(wing, false);
}

// A missing badge returns before flying_ is set, so the flag is true only once a flight really
// begins.
void RankUpEffect::OnClickCloseRankUpEffect() {
    if (flying_) return;
    pf::ui::Sprite* badge = sprRankIcon.Get();
    if (!badge) return;
    flying_ = true;
    SetActiveFalseObjExceptLeagueMark();
    // The landing comes a second later, so the callback checks that the overlay still exists
    // before using it.
    const pf::Ref<RankUpEffect> self(this);
    league_effect::FlyBadge(*badge->transform(), transChangeIcon.Get(), [self] {
        if (RankUpEffect* live = self.Get()) live->SetBatnStatusAndClosePanel();
    });
}

void RankUpEffect::SetBatnStatusAndClosePanel() {
    SetAlpha(0.f);
    // After an entry into placement the screen is given NONE and the assigning state directly,
    // whatever the player's record says at that moment.
    if (enterAssign_)
        league_effect::GiveBackButtons(League::NONE, true);
    else
        league_effect::GiveBackButtons(league_effect::PlayerLeague(), league_effect::PlayerIsAssigningLeague());
    // Both the flag and the tier state are cleared, so a later reset does not read ENTERASSIGN
    // again from this result.
    if (Ingame_Result* result = Ingame_Result::inst()) {
        result->SetIsRankUp(false);
        result->SetResultTierState(Result_TierState::NORMAL);
    }
}

void RankUpEffect::ShowTireUpStart(int upgradepoint) {
    // A plain popup: the overlay stays hidden.
    ShowPromotionPopup("Promotion_System_Start_Title", "Promotion_System_Start_Txt", upgradepoint);
}

void RankUpEffect::ShowTireUpFail(int resultpoint) {
    ShowPromotionPopup("Promotion_System_Fail_Title", "Promotion_System_Fail_Txt", resultpoint);
}

// --- Random_Motion ---

void Random_Motion::OnStateMachineEnter(pf::Animator& animator, int /*stateMachinePathHash*/) {
    // With min 0 and max 3 the parameter becomes 0, 1 or 2, so max has to be one above the highest
    // number wanted.
    animator.SetInteger(ParamID, pf::EngineRandom::Range(min, max));
}
