/*
 * Runs each banner as a timed routine: Show activates the panel and starts Play, Play runs the
 * animation and waits, and Close puts the panel back to rest. Play also reports that the banner is
 * over, the battle one through the callback given to Show, the end one through an event to the
 * scene. Close may come early as well; it then stops the routine, so neither report is made.
 */
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"

#include <string>
#include <utility>

#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"

namespace Duskwarden::PvE {

namespace {

pf::Animator* BannerAnimator(const pf::Transform* transform) {
    return ZuUIComponent::FindComponent<pf::Animator>(transform, true);
}

void BannerRebind(pf::Animator* animator) {
    if (animator) animator->Rebind();
}

} // namespace

// --- battle start ---

void ZuUIP_Search_BattleStartUI::Initialize() {
    _lblBattleStart = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_BattleStart", true));
    _ani = pf::Ref<pf::Animator>(BannerAnimator(transform()));
}

void ZuUIP_Search_BattleStartUI::Show(Finish finish, bool isBoss) {
    // Checked before the move, so a refused call leaves the callback of the running banner in
    // place.
    if (_isPlay) return;
    _finish = std::move(finish);
    SetLabel(_lblBattleStart.Get(), LocalizationDB::Dynamic(std::string("PVE_BATTLE_START_FX_01")));
    SetActive(true);
    _isPlay = true; // the routine's first pose comes in this same call
    playRoutine = StartRoutine(Play(), "BattleStart");
    ZuSoundManager::Instance().PlayBgm(isBoss ? ZuE_PvEBgmType::BOSS : ZuE_PvEBgmType::BATTLE);
}

pf::Routine ZuUIP_Search_BattleStartUI::Play() {
    BannerRebind(_ani.Get());
    if (pf::Animator* animator = _ani.Get()) animator->Play("Ani_BattleStart");
    _isPlay = true;
    co_await pf::WaitForSeconds(BANNER_SECONDS);
    // The handle is emptied first because Close stops the routine it finds there, which would be
    // this very one.
    playRoutine = {};
    // Taken out of the member before the call, so it runs once at most. _isPlay is still set here,
    // so a Show made from inside the callback is ignored.
    if (Finish finish = std::exchange(_finish, nullptr)) finish();
    Close();
}

void ZuUIP_Search_BattleStartUI::Close() {
    if (playRoutine) StopRoutine(playRoutine);
    playRoutine = {};
    _isPlay = false;
    // A callback still waiting is dropped without being called.
    _finish = nullptr;
    BannerRebind(_ani.Get());
    SetActive(false);
}

// --- search end ---

void ZuUIP_Search_EndUI::Initialize() {
    _ani = pf::Ref<pf::Animator>(BannerAnimator(transform()));
    label_SearchEnd = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Message", true));
    SetLabel(label_SearchEnd.Get(), LocalizationDB::Dynamic(std::string("PVE_SEARCH_END_SCRIPT_01")));
}

void ZuUIP_Search_EndUI::Show() {
    if (_isPlay || _pending) return;
    _pending = true;
    SetActive(true);
    playRoutine = StartRoutine(Play(), "SearchEnd");
}

pf::Routine ZuUIP_Search_EndUI::Play() {
    co_await pf::NextFrame{};
    BannerRebind(_ani.Get());
    if (pf::Animator* animator = _ani.Get()) animator->Play("Ani_Search_End");
    _isPlay = true;
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.StopBgm();
    sound.PlayFx(ZuE_SOUND_FX_TYPE::SEARCH_MEET_RUNAWAY);
    sound.PlayFx(ZuE_SOUND_FX_TYPE::PVE_EXPEDITION_END);
    co_await pf::WaitForSeconds(BANNER_SECONDS);
    playRoutine = {};
    Close();
    // Posted after Close, so both flags are already down and a new Show would be accepted by the
    // time the scene handles the event.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION, ZuE_OBJECT_ID::SEARCH_CONTROLLER, ZuE_OBJECT_ID::SCENE,
                            {pf::Box(std::string("EXPEDITION"))});
}

void ZuUIP_Search_EndUI::Close() {
    if (playRoutine) StopRoutine(playRoutine);
    playRoutine = {};
    _isPlay = false;
    _pending = false;
    BannerRebind(_ani.Get());
    SetActive(false);
}

} // namespace Duskwarden::PvE
