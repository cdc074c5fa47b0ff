#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Player_Item.h"

#include "lobby/waiting/WaitingViews.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"

void ZuUIL_GameWaiting_TeamRoom_Player_Item::Awake() {
    pf::SceneObject* go = gameObject();
    dw::waiting::FindIn(go, "Label_Nickname", _nickNameLabel);
    dw::waiting::FindIn(go, "Label_ChracterName", _characterNameLabel);
    dw::waiting::FindObject(go, "Ready", _readyObj);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetData(const PlayerData& data) {
    Clear();
    _playerData = data;
    _isDirty = true;
    SetSkinName(data.skinName);
    SetNickName(data.nickname);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::Clear() {
    SetNickName("");
    SetSkinName("");
    ActiveReady(false);
    _playerData.reset();
    _isDirty = false;
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetNickName(const std::string& nickname) {
    if (_nickNameLabel) _nickNameLabel.Get()->SetText(pf::ui::Markup::EscapeSymbols(nickname));
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetSkinName(const std::string& name) {
    if (_characterNameLabel) _characterNameLabel.Get()->SetText(name);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::ActiveReady(bool isReady) { dw::waiting::Show(_readyObj, isReady); }

bool ZuUIL_GameWaiting_TeamRoom_Player_Item::p_isReadyShown() const { return _readyObj && _readyObj.Get()->ActiveSelf(); }

void ZuUIL_GameWaiting_TeamRoom_Player_Item::BuildTemplate(pf::SceneObject& card) {
    pf::CreateChild(card, "Label_Nickname")->AddComponent<pf::ui::Label>();
    pf::CreateChild(card, "Label_ChracterName")->AddComponent<pf::ui::Label>();
    pf::CreateChild(card, "Ready")->SetActive(false);
    card.AddComponent<ZuUIL_GameWaiting_TeamRoom_Player_Item>();
}
