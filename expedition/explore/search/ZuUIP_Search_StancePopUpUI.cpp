/*
 * Lets the player pick the normal or the fast stance and hands the pick to the scene as an event.
 * Initialize wires the close button and the two stance buttons and fills the labels found below
 * the latter. Both stance clicks meet in ChooseStance, which posts only a real change and then
 * goes through Close, as the back key does, so input returns to the search by one path.
 */
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"

#include "core/app/ZuObjectFinder.h"
#include "expedition/explore/search/FindsInputContext.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"
#include "platform/ui/Label.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// A missing button gives a null label, which still goes through SetLabel and is returned as null.
pf::ui::Label* StanceLabel(pf::SceneObject* under, const char* name, const char* key) {
    pf::ui::Label* label =
        under ? ZuUIComponent::FindComponent<pf::ui::Label>(under->transform(), name, true) : nullptr;
    ZuUIComponent::SetLabel(label, LocalizationDB::LoadText(key));
    return label;
}

} // namespace

void ZuUIP_Search_StancePopUpUI::Initialize() {
    pf::SceneObject* go = gameObject();
    // The click handlers keep this reference and test it first, so a click with an empty one does
    // nothing.
    pf::Ref<ZuUIP_Search_StancePopUpUI> self(this);
    ZuUIButton::EventClick(go, "Button_Close", [self] {
        if (self) self->Close();
    });
    // The button's object is kept as the search root for its labels: "Label_Noise" exists under
    // both buttons, so a search from the popup itself would be ambiguous. The spelling "Nomal" is
    // part of the lookup names.
    pf::SceneObject* normal = ZuUIButton::EventClick(go, "NomalStance", [self] {
        if (self) self->OnStanceNormal();
    });
    pf::SceneObject* speed = ZuUIButton::EventClick(go, "SpeedStance", [self] {
        if (self) self->OnStanceSpeed();
    });
    label_NormalStance = pf::Ref<pf::ui::Label>(StanceLabel(normal, "Label_Nomal", "PVE_SEARCH_NORMAL_STANCE_LABEL"));
    label_NormalNoise = pf::Ref<pf::ui::Label>(StanceLabel(normal, "Label_Noise", "PVE_SEARCH_STANCE_POPUP_LABEL_NOISE"));
    label_NormalItem = pf::Ref<pf::ui::Label>(StanceLabel(normal, "Label_Item", "PVE_SEARCH_STANCE_POPUP_LABEL_ITEM"));
    label_NormalStamina =
        pf::Ref<pf::ui::Label>(StanceLabel(normal, "Label_Stamina", "PVE_SEARCH_STANCE_POPUP_LABEL_STAMINA"));
    label_SpeedStance = pf::Ref<pf::ui::Label>(StanceLabel(speed, "Label_Speed", "PVE_SEARCH_SPEED_STANCE_LABEL"));
    label_SpeedNoise = pf::Ref<pf::ui::Label>(StanceLabel(speed, "Label_Noise", "PVE_SEARCH_STANCE_POPUP_LABEL_NOISE"));
    label_SpeedItem = pf::Ref<pf::ui::Label>(StanceLabel(speed, "Label_Item", "PVE_SEARCH_STANCE_POPUP_LABEL_ITEM"));
    label_SpeedStamina =
        pf::Ref<pf::ui::Label>(StanceLabel(speed, "Label_Stamina", "PVE_SEARCH_STANCE_POPUP_LABEL_STAMINA"));
}

// A hidden popup leaves the back key to the base class; a shown one uses it up.
bool ZuUIP_Search_StancePopUpUI::OnBack() {
    if (!activeSelf()) return ZuUIComponent::OnBack();
    Close();
    return true;
}

void ZuUIP_Search_StancePopUpUI::OnStanceNormal() { ChooseStance(false); }
void ZuUIP_Search_StancePopUpUI::OnStanceSpeed() { ChooseStance(true); }

void ZuUIP_Search_StancePopUpUI::ChooseStance(bool fast) {
    const Stance chosen = fast ? Stance::Fast : Stance::Normal;
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Without a running game manager there is no stance to compare with, so the choice is posted
    // anyway.
    if (!run || run->p_Stance != chosen) {
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STANCE, ZuE_OBJECT_ID::SCENE_UI,
                                ZuE_OBJECT_ID::SCENE, {pf::Box(chosen)});
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::COMMAND_STANCE);
    }
    Close();
}

void ZuUIP_Search_StancePopUpUI::Close() {
    SetActive(false);
    // Leaving this out would keep the input context on the closed popup.
    FindsChangeInputContext(ZuE_PVE_COMMAND_STATE::Search);
}

} // namespace Duskwarden::PvE
