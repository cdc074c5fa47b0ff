/*
 * Turns touches into requests and plays the motion of one walking step. A touch or a stance press
 * counts only while the run's search state is the ready one. PlaySearchEff switches the touch area
 * off and starts a routine that swings the lantern and moves the background for the step time. The
 * routine ends the swing by itself but leaves touch off, so StopSearchEff has to follow before the
 * next touch can start a step. Initialize comes first, since it finds the objects and loads the
 * lantern the other methods work on.
 */
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"

#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "core/sound/ZuSoundManager.h"
#include "expedition/explore/search/FindsInputContext.h"
#include "expedition/explore/search/ZuUIP_Search_BackgroundEffect.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Wait.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// With no run there is no state to compare, which counts as not ready.
bool FieldViewReady() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run && run->p_CurSearchStateKey() == ZuUIP_Search_FieldUI::READY_STATE;
}

} // namespace

void ZuUIP_Search_FieldUI::Initialize() {
    pf::Ref<ZuUIP_Search_FieldUI> self(this);
    goBtn_Stance = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(gameObject(), "Button_Stance", [self] {
        if (self) self->OnClick_Stance();
    }));
    goStanceNormal = FindChildObject(transform(), "Stance_Nomal");
    goStanceSpeed = FindChildObject(transform(), "Stance_Speed");
    LoadLantern();
    touchCollider = FindChildObject(transform(), "touchCollider");
    uiStancePopup = AddByFind<ZuUIP_Search_StancePopUpUI>(false, true);
    backgroundEffectUI = pf::FindObjectOfType<ZuUIP_Search_BackgroundEffect>(true);
    if (ZuUIP_Search_BackgroundEffect* background = backgroundEffectUI.Get()) background->Init();
    if (touchCollider)
        ZuUIButton::EventClick(touchCollider.Get(), [self] {
            if (self) self->OnSearch();
        });
}

std::string ZuUIP_Search_FieldUI::LanternTemplateName() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const ZuInvenManager* goods = player ? player->p_invenManager.get() : nullptr;
    if (!goods) return BASIC_LANTERN;
    for (const Duskwarden::Model::InvenGoods& owned : goods->GetInvenGoodsList()) {
        if (owned.goodsType() != Duskwarden::Model::GoodsType::LANTERN || !owned.isActivated) continue;
        // The first activated lantern decides alone. An empty sub type and DEFAULT_LANTERN both
        // end the search with Basic_Lantern, even if another activated lantern follows in the
        // list.
        if (owned.subType().empty() || owned.subType() == DEFAULT_LANTERN) return BASIC_LANTERN;
        return owned.subType();
    }
    return BASIC_LANTERN;
}

// The player's lantern in use, through the resource manager as every other
// lantern; a template that cannot be loaded falls back to the basic lantern.
void ZuUIP_Search_FieldUI::LoadLantern() {
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    if (!resources) return;
    const std::string name = LanternTemplateName();
    pf::Template* lantern = resources->LoadTemplate(name);
    // The name check keeps the basic lantern from being asked for a second time when it was the
    // one that failed to load.
    if (!lantern && name != BASIC_LANTERN) lantern = resources->LoadTemplate(BASIC_LANTERN);
    pf::SceneObject* made = lantern ? pf::Instantiate(lantern, transform()) : nullptr;
    auto* control = made ? made->GetComponent<LanternFX_PlayControl>() : nullptr;
    // Three failures meet here: no template, no instance, or an instance without the effect
    // component. Only the last leaves an object behind, and it is destroyed so that it does not
    // stay in the view. uiLantern remains empty, which SetLantern allows for.
    if (!control) {
        ZuLogger::LogWarning("[ZuUIP_Search_FieldUI] the lantern `" + name + "` has no lantern effect; none swings");
        if (made) pf::Destroy(made);
        return;
    }
    uiLantern = pf::Ref<LanternFX_PlayControl>(control);
    SetLantern(0.0f);
}

void ZuUIP_Search_FieldUI::SetLantern(float speed) {
    // Kept even when no lantern was loaded, so p_lanternSpeed still tells whether a step is being
    // walked.
    lanternSpeed = speed;
    LanternFX_PlayControl* lantern = uiLantern.Get();
    if (!lantern) return;
    if (speed > 0.0f)
        lantern->Play(speed);
    else
        lantern->Stop();
}

bool ZuUIP_Search_FieldUI::OnBack() {
    ZuUIP_Search_StancePopUpUI* popup = uiStancePopup.Get();
    // An open stance popup uses up the back press; otherwise the base class decides.
    if (popup && popup->activeSelf()) {
        popup->Close();
        return true;
    }
    return ZuUIComponentManager::OnBack();
}

void ZuUIP_Search_FieldUI::OnClick_Stance() {
    if (!FieldViewReady()) {
        ZuLogger::LogWarning("Could not change stance, yet.");
        return;
    }
    if (ZuUIP_Search_StancePopUpUI* popup = uiStancePopup.Get()) popup->SetActive(true);
    FindsChangeInputContext(ZuE_PVE_COMMAND_STATE::Stance);
}

void ZuUIP_Search_FieldUI::OnSearch() {
    if (!FieldViewReady()) {
        ZuLogger::LogWarning("Could not search, yet.");
        return;
    }
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STATE_SEARCHING, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE);
}

void ZuUIP_Search_FieldUI::SetTouchEnabled(bool enabled) {
    if (!touchCollider) return;
    // The colliders and the button go on and off together, so the touch area never stays half
    // enabled.
    for (pf::Collider2D* collider : touchCollider->GetComponents<pf::Collider2D>()) collider->SetEnabled(enabled);
    if (auto* button = touchCollider->GetComponent<ZuUIButton>()) button->SetEnabled(enabled);
}

void ZuUIP_Search_FieldUI::PlaySearchEff() {
    SetTouchEnabled(false);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const float stepTime = run ? run->p_searchingTime() : 1.2f;
    // A step still running has to stop first. Left alone, its end would stop the lantern in the
    // middle of the new step and empty the handle that by then belongs to the new routine.
    if (effRoutine) StopRoutine(effRoutine);
    p_searchEffPlaying = true;
    effRoutine = StartRoutine(SearchEff(stepTime), "SearchEff");
}

pf::Routine ZuUIP_Search_FieldUI::SearchEff(float stepTime) {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::SEARCH);
    // The speed is the inverse of the step time, so a shorter step swings faster: 1.2 seconds give
    // about 0.83, 0.5 seconds give 2.
    SetLantern(1.0f / stepTime);
    if (ZuUIP_Search_BackgroundEffect* background = backgroundEffectUI.Get()) background->PlayWalkEffect(stepTime);
    co_await pf::WaitForSeconds(stepTime);
    SetLantern(0.0f);
    p_searchEffPlaying = false;
    // Emptied so that a later stop does not reach for a routine that has already ended. The touch
    // area is left off here.
    effRoutine = {};
}

// Works both during a step, which it cuts short, and after one has run out, when only the touch
// area still has to change.
void ZuUIP_Search_FieldUI::StopSearchEff() {
    if (effRoutine) StopRoutine(effRoutine);
    effRoutine = {};
    p_searchEffPlaying = false;
    SetLantern(0.0f);
    SetTouchEnabled(true);
}

void ZuUIP_Search_FieldUI::SetStance(std::int32_t stance) {
    // The icons are set independently, so a value other than 0 or 1 hides both.
    SetActive(goStanceNormal.Get(), stance == 0);
    SetActive(goStanceSpeed.Get(), stance == 1);
}

} // namespace Duskwarden::PvE
