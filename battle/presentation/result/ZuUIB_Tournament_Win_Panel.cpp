/*
 * Shows a banner after a tournament match and follows it with a popup. SetData fills in the texts,
 * fires the icon's animation and starts a timed close; OnClosed then picks the popup from the
 * result that SetData kept. Within a final stage the rank decides the texts, otherwise fixed ones
 * for passing a round are used.
 */
#include "battle/presentation/result/ZuUIB_Tournament_Win_Panel.h"

#include "battle/session/hud/HudWidgets.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/PopupStyles.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/popup/PopUpControl.h"

using Duskwarden::Model::BattleResult;

namespace {
// The banner stays this many lengths of its animation's state.
constexpr float kShownLengths = 2.5f;
} // namespace

void ZuUIB_Tournament_Win_Panel::BuildTemplate(pf::SceneObject& root) {
    using pf::CreateChild;
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::Animator>();
    CreateChild(root, "tournament_win", TemplateRoot::UI)->AddComponent<pf::Animator>();
    pf::SceneObject* text = CreateChild(root, "Text", TemplateRoot::UI);
    for (const char* label : {"Label_Win", "Label_Shadow"})
        CreateChild(*text, label, TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIB_Tournament_Win_Panel>();
    // The panel starts inactive, so SetData calls FindParts itself and does not rely on _OnCreate
    // having run.
    root.SetActive(false);
}

void ZuUIB_Tournament_Win_Panel::_OnCreate() { FindParts(); }

void ZuUIB_Tournament_Win_Panel::FindParts() {
    if (partsFound) return;
    partsFound = true;
    pf::SceneObject* root = gameObject();
    using dw::hud::ComponentAt;
    animator = pf::Ref<pf::Animator>(root->GetComponent<pf::Animator>());
    iconAnimator = pf::Ref<pf::Animator>(ComponentAt<pf::Animator>(root, "tournament_win"));
    _stateLabel = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Text/Label_Win"));
    _stateShadowLabel = pf::Ref<pf::ui::Label>(ComponentAt<pf::ui::Label>(root, "Text/Label_Shadow"));
}

// The rank is padded to two digits: rank 1 gives "TOURNAMENT_RESULT_FX_WIN_01" and rank 12 ends in
// "_12". The text tables need a key for each rank that can occur.
std::string ZuUIB_Tournament_Win_Panel::StateKey(const BattleResult& result) {
    if (result.tournamentFinalStage) return pf::Format("TOURNAMENT_RESULT_FX_WIN_{0:00}", result.rank);
    return "TOURNAMENT_RESULT_FX_PASS_01";
}

void ZuUIB_Tournament_Win_Panel::SetData(const BattleResult& result) {
    FindParts();
    // A copy is kept because OnClosed needs the result after the banner's time, when the caller's
    // object may be gone.
    _battleResult = std::make_shared<BattleResult>(result);
    const std::string text = LocalizationDB::LoadText(StateKey(result));
    if (_stateLabel) _stateLabel->SetText(text);
    if (_stateShadowLabel) _stateShadowLabel->SetText(text);
    if (iconAnimator) iconAnimator->SetTrigger(result.IsTournamentFinalWinner() ? "Win" : "NextRound");
    // The length comes from the root's animator, not from the icon's that was just triggered. A
    // state of 2 s keeps the banner for 5 s; without an animator the wait is 0.
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.f;
    // A second SetData restarts the time, so the earlier wait cannot close the banner early.
    StopRoutine("CloseLater");
    StartRoutine(CloseLater(length * kShownLengths), "CloseLater");
}

pf::Routine ZuUIB_Tournament_Win_Panel::CloseLater(float seconds) {
    co_await pf::WaitForSeconds(seconds);
    IngamePanelManager::Instance().closePanel(this);
}

void ZuUIB_Tournament_Win_Panel::OnClosed() {
    Ingame_Panel::OnClosed();
    PopUpControl* popup = PopUpControl::inst();
    // A panel closed before SetData has no result, and so no popup follows.
    if (!popup || !_battleResult) return;
    const BattleResult& result = *_battleResult;
    // Outside the final stage there is no reward to show, only a notice with one button.
    if (!result.tournamentFinalStage) {
        popup->CustomSimplePopup(PopUpControl::ButtonCountType::ONE, Duskwarden::Model::PopupTitleType::DEFAULT,
                                 LocalizationDB::LoadText("알림"), LocalizationDB::LoadText("TOURNAMENT_RESULT_POPUP_02"),
                                 LocalizationDB::LoadText("확인"), LocalizationDB::LoadText("취소"), {}, {});
        return;
    }
    // The winner has a message of its own; for other ranks the number is put into the text, for
    // example 2 for the second place.
    const std::string message = result.rank == 1
                                    ? LocalizationDB::LoadText("TOURNAMENT_RESULT_POPUP_01")
                                    : LocalizationDB::StringFormat("TOURNAMENT_RESULT_POPUP_05", result.rank);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    popup->RewardPopup2(message, LocalizationDB::LoadText("TOURNAMENT_25"), result.tournamentBonusTP,
                        resources ? resources->LoadAtlas("Common") : nullptr, "Tp_Icon");
}

// The number must be that of a ZuE_SOUND_FX_TYPE value, since the cast does not check it.
void ZuUIB_Tournament_Win_Panel::sfx_play(int sfxtype) {
    ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(sfxtype));
}
