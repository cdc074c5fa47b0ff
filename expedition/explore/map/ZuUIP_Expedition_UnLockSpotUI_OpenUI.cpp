/*
 * Shows a timed banner for a newly opened field: Show looks the field up in the field table, fills
 * in the picture and text, clears the run's pending announcement and calls StartShow. StartShow
 * activates the object and runs ShowUI, which ends in Close. Initialize has to come first, since
 * it finds by name the parts that BuildParts creates. The handle showRoutine_ links StartShow,
 * ShowUI and Close, so a new show or an early close can stop a running one.
 */
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI_OpenUI.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Duskwarden::PvE {

void ZuUIP_Expedition_OpenBannerBase::BuildParts(pf::SceneObject& root) {
    pf::CreateChild(root, "Sprite_Map")->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_Desc")->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_Title")->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Ani")->AddComponent<pf::Animator>();
}

void ZuUIP_Expedition_OpenBannerBase::Initialize() {
    _sprMapIcon = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Map", true));
    _lblDesc = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Desc", true));
    _lblTitle = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Title", true));
    _ani = pf::Ref<pf::Animator>(FindComponent<pf::Animator>(transform(), true));
}

void ZuUIP_Expedition_OpenBannerBase::ResetAnimation() {
    if (pf::Animator* ani = _ani.Get()) ani->Rebind();
}

void ZuUIP_Expedition_OpenBannerBase::StartShow(const char* state, float seconds) {
    SetActive(true);
    // Without this stop, the earlier routine would close the newer show too soon: started at 0 s
    // and again at 3 s, a 5 s banner would vanish at 5 s instead of 8 s.
    if (showRoutine_) StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(ShowUI(state, seconds), "ShowUI");
}

// The routine holds the pointer, not the text, so state has to outlive the call, as the ANI_STATE
// constants do.
pf::Routine ZuUIP_Expedition_OpenBannerBase::ShowUI(const char* state, float seconds) {
    ResetAnimation();
    if (pf::Animator* ani = _ani.Get()) ani->Play(state);
    co_await pf::WaitForSeconds(seconds);
    // Cleared before Close, which would otherwise stop the very routine that is calling it.
    showRoutine_ = {};
    Close();
}

void ZuUIP_Expedition_OpenBannerBase::Close() {
    if (showRoutine_) StopRoutine(showRoutine_);
    showRoutine_ = {};
    ResetAnimation();
    SetActive(false);
}

void ZuUIP_Expedition_UnLockSpotUI_OpenUI::Initialize() {
    ZuUIP_Expedition_OpenBannerBase::Initialize();
    // The title never varies, so it is set once; the base call must come first because it finds
    // the label.
    SetLabel(_lblTitle.Get(), LocalizationDB::StringFormat(TITLE_KEY));
}

void ZuUIP_Expedition_UnLockSpotUI_OpenUI::Show(std::int32_t fieldType) {
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* area = fields ? fields->Find(fieldType) : nullptr;
    // An unknown field leaves before anything changes: no banner appears, p_fieldType keeps its
    // old value and the run's pending field stays set.
    if (!area) {
        ZuLogger::LogError(pf::Format("Failed to find FieldTypeData. fieldType[{0}]", fieldType));
        return;
    }
    p_fieldType = fieldType;
    SetSprite(_sprMapIcon.Get(), MAP_SPRITE_PREFIX + area->MapCode(), false);
    SetLabel(_lblDesc.Get(),
             LocalizationDB::StringFormat(DESC_KEY,
                                          LocalizationDB::FieldName(static_cast<Duskwarden::Model::FieldType>(fieldType))));
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) run->p_AutoOpenFieldType = 0;
    StartShow(ANI_STATE, SHOW_SECONDS);
}

void ZuUIP_Expedition_UnLockBoss_OpenUI::Initialize() {
    ZuUIP_Expedition_OpenBannerBase::Initialize();
    SetLabel(_lblTitle.Get(), LocalizationDB::StringFormat(TITLE_KEY));
    SetLabel(_lblDesc.Get(), LocalizationDB::StringFormat(DESC_KEY));
}

void ZuUIP_Expedition_UnLockBoss_OpenUI::Show() {
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* area = fields ? fields->Find(LABORATORY_EXPEDITION) : nullptr;
    if (!area) {
        ZuLogger::LogError("Failed to find FieldTypeData. fieldType[FieldType.LABORATORY_EXPEDITION]");
        return;
    }
    SetSprite(_sprMapIcon.Get(), MAP_SPRITE_PREFIX + area->MapCode(), false);
    // Without a run there is nothing to clear, and the banner still shows.
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) {
        run->p_OpenLab = false;
        run->p_AutoOpenFieldType = 0;
    }
    StartShow(ANI_STATE, SHOW_SECONDS);
}

} // namespace Duskwarden::PvE
