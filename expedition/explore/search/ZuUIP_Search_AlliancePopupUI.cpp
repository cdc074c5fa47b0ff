#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

void AllyPost(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID to, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP, to, std::move(param));
}

std::size_t AllyPartySize() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run || !run->myTeam) return 0;
    std::size_t n = 0;
    for (const auto& unit : run->myTeam->GetCharacters()) n += unit != nullptr;
    return n;
}

pf::ui::Label* AllyLabel(const pf::Transform* under, const char* name) {
    return ZuUIComponent::FindComponent<pf::ui::Label>(under, name, true);
}

} // namespace

void ZuUIP_Search_AlliancePopupUI::Initialize() {
    _lblLevel = pf::Ref<pf::ui::Label>(AllyLabel(transform(), "Label_Level"));
    _lblName = pf::Ref<pf::ui::Label>(AllyLabel(transform(), "Label_Name"));
    _lblDialogue = pf::Ref<pf::ui::Label>(AllyLabel(transform(), "Label_Dialogue"));
    pf::Ref<ZuUIP_Search_AlliancePopupUI> self(this);
    if (pf::SceneObject* use = ZuUIButton::EventClick(gameObject(), "Button_Use", [self] {
            if (self) self->OnClick_Btn_Use();
        })) {
        _useBtn = pf::Ref<ZuUIButton>(use->GetComponent<ZuUIButton>());
        SetLabel(use->transform(), "Label_Use", LocalizationDB::LoadText("PVE_SIGN_IN_JOIN_BTN_01"));
    }
    if (pf::SceneObject* drop = ZuUIButton::EventClick(gameObject(), "Button_Drop", [self] {
            if (self) self->OnClick_Btn_Drop();
        }))
        SetLabel(drop->transform(), "Label_Drop", LocalizationDB::LoadText("PVE_SIGN_IN_REJECT_BTN_01"));
}

std::int32_t ZuUIP_Search_AlliancePopupUI::objId() const {
    return static_cast<std::int32_t>(ZuE_OBJECT_ID::SEARCH_ALLY_POPUP);
}

void ZuUIP_Search_AlliancePopupUI::ShowPopup(std::shared_ptr<ZuPvETeam> team) {
    _selectTeam = std::move(team);
    _selectCharacter = _selectTeam ? _selectTeam->GetCharacter(ZuPvETeam::CharacterID::FIRST) : nullptr;
    if (!_selectCharacter) {
        Close();
        return;
    }
    const ZuPvECharacter& unit = *_selectCharacter;
    SetActive(true);
    SetLabel(_lblLevel.Get(), pf::Format("Lv.{0}", unit.p_Level));
    SetLabel(_lblName.Get(), unit.p_className());
    std::string className(PfEnumTable(ZuE_UNIT_CLASS{}).NameOf(unit.p_Class).value_or(""));
    std::transform(className.begin(), className.end(), className.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetLabel(_lblDialogue.Get(), LocalizationDB::LoadText(pf::Format("PVE_SIGN_SCRIPT_{0}_00", className)));
    _useEnabled = AllyPartySize() < static_cast<std::size_t>(PARTY_SIZE);
    SetEnable(_useBtn.Get(), _useEnabled);
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, unit.p_SkinCode, ZuE_CHARACTER_SITUATION::ABILITY);
}

void ZuUIP_Search_AlliancePopupUI::OnClick_Btn_Use() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!_selectCharacter || !run || !run->myTeam) return;
    // A full party takes no one: the button is off then, and a key command
    // that reaches here anyway is refused rather than growing the party.
    if (AllyPartySize() >= static_cast<std::size_t>(PARTY_SIZE)) {
        ZuLogger::LogWarning("[ZuUIP_Search_AlliancePopupUI] The party is full.");
        return;
    }
    run->myTeam->AddCharacter(_selectCharacter);
    AllyPost(ZuE_EVENT_MESSAGE_ID::SEARCH_UPDATA_TEAMINFO_UI, ZuE_OBJECT_ID::SCENE);
    Close();
}

void ZuUIP_Search_AlliancePopupUI::OnClick_Btn_Drop() {
    if (!_selectTeam) return;
    AllyPost(ZuE_EVENT_MESSAGE_ID::SEARCH_ENTER_BATTLE, ZuE_OBJECT_ID::SCENE, {pf::Box(_selectTeam), pf::Box(false)});
    Close();
}

void ZuUIP_Search_AlliancePopupUI::Close() {
    if (ZuUserConfig::Instance().p_isPVELive2D())
        AllyPost(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN, ZuE_OBJECT_ID::SKIN_CAMERA_UI);
    _selectCharacter = nullptr;
    SetActive(false);
    std::shared_ptr<ZuPvETeam> team = std::move(_selectTeam);
    _selectTeam = nullptr;
    AllyPost(ZuE_EVENT_MESSAGE_ID::SEARCH_ALLY_POPUP_CLOSE, ZuE_OBJECT_ID::SCENE, {pf::Box(team)});
}

} // namespace Duskwarden::PvE
