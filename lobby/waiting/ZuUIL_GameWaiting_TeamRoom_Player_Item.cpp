/*
 * Shows one team member and, on the local player's card, opens the loadout popups. Awake finds the
 * common children; SetData then clears the card, stores a copy of the member and passes its parts
 * to the small setters, which can also be called singly to change one part. Whether the card is
 * the local player's is not stored but compared from the kept user number each time. Popup clicks
 * go through the pick part above the card, which decides whether they are still allowed and is
 * told which popup was opened.
 */
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Player_Item.h"

#include <any>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

using dw::waiting::FindIn;
using dw::waiting::FindObject;

void ZuUIL_GameWaiting_TeamRoom_Player_Item::Awake() {
    pf::SceneObject* go = gameObject();
    // Only children that every card has are found here. The potential and perk name labels wait
    // for BindOwnButtons, so their pointers stay null on other members' cards.
    FindIn(go, "Label_Nickname", _nickNameLabel);
    FindIn(go, "Label_ChracterName", _characterNameLabel);
    FindIn(go, "Texture_Skin", _chracterTexture);
    FindIn(go, "Sprite_PotentialIcon", _potentialIconSprite);
    FindIn(go, "Sprite_PerkIcon", _perkIconSprite);
    FindObject(go, "Ready", _readyObj);
}

bool ZuUIL_GameWaiting_TeamRoom_Player_Item::p_isOwn() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // False for an empty card, and also while no local player or user record exists, so such a
    // card is treated as another member's.
    return _playerData && player && player->p_user() && _playerData->userNumber == player->p_user()->userNum;
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetData(const PlayerData& data) {
    // Clear drops the stored member, so it has to come before the new copy is kept.
    Clear();
    // Must be stored before the lines below: p_isOwn reads it, and both the button binding and the
    // choice of picture depend on that answer.
    _playerData = data;
    _isDirty = true;
    // Runs before SetPotential and SetPerk because it finds the name labels they write to; the
    // other way round, the first fill would leave both names unset.
    if (p_isOwn()) BindOwnButtons();
    SetCharacterTexture(data.skinType);
    SetSkinName(data.skinName);
    SetNickName(data.nickname);
    // Without a potential row both strings are empty. The icon object stays active, unlike the
    // perk's, which is switched off.
    SetPotential(data.potentialData ? data.potentialData->GetIconSprite() : std::string(),
                 data.potentialData ? data.potentialData->GetName(false) : std::string());
    SetPerk(data.perkIconName, data.perkName);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::BindOwnButtons() {
    // The card can be filled many times; the flag limits the lookups and click bindings to the
    // first fill as own card. Clear leaves it set, as the buttons outlive the data.
    if (_ownButtonsBound) return;
    _ownButtonsBound = true;
    pf::SceneObject* go = gameObject();
    // Captions are fixed texts, so the label reference is only needed for this one write and is
    // not kept.
    const auto caption = [go](const char* labelName, const char* key) {
        pf::Ref<pf::ui::Label> label;
        if (FindIn(go, labelName, label)) label.Get()->SetText(LocalizationDB::Dynamic(key));
    };
    ZuUIButton::EventClick(go, "Button_Potential", [this] { OnClick_Btn_Potential(); });
    caption("Label_PotentialTitle", "잠재력 선택");
    FindIn(go, "Label_PotentialName", _potentialNameLabel);
    ZuUIButton::EventClick(go, "Button_Perk", [this] { OnClick_Btn_Perk(); });
    caption("Label_PerkTitle", "SB_PERK_25");
    FindIn(go, "Label_PerkName", _perkNameLabel);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::Clear() {
    // Goes through the normal setters, so missing labels are tolerated here as well. The ready
    // mark is hidden too and must be set again after a refill.
    SetNickName("");
    SetSkinName("");
    ActiveReady(false);
    _playerData.reset();
    _isDirty = false;
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetCharacterTexture(int skinType) {
    if (!_chracterTexture) return;
    // Depends on the stored member, not only on the skin passed in: on an empty card the profile
    // picture is chosen.
    _chracterTexture.Get()->SetMainTexture(p_isOwn() ? CharacterDB::GetSkinTexture(skinType, false)
                                                     : CharacterDB::GetSkinProfileTexture(skinType));
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetNickName(const std::string& nickname) {
    // Labels read markup in their text. Escaping makes a nickname that contains markup symbols
    // appear as typed instead of changing how the label is drawn.
    if (_nickNameLabel) _nickNameLabel.Get()->SetText(pf::ui::Markup::EscapeSymbols(nickname));
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetSkinName(const std::string& name) {
    if (_characterNameLabel) _characterNameLabel.Get()->SetText(name);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetPotential(const std::string& potentialSpriteName,
                                                         const std::string& name) {
    if (_potentialIconSprite) _potentialIconSprite.Get()->SetSpriteName(potentialSpriteName);
    // Null on cards without bound buttons; there only the icon shows the potential.
    if (_potentialNameLabel) _potentialNameLabel.Get()->SetText(name);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::SetPerk(const std::string& iconName, const std::string& name) {
    // The icon name alone decides: a perk name given without an icon is not shown. The old sprite
    // and text stay in the hidden objects until the next perk replaces them.
    if (iconName.empty()) {
        ActivePerk(false);
        return;
    }
    ActivePerk(true);
    if (_perkIconSprite) _perkIconSprite.Get()->SetSpriteName(iconName);
    if (_perkNameLabel) _perkNameLabel.Get()->SetText(name);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::ActivePerk(bool active) {
    if (_perkIconSprite) _perkIconSprite.Get()->gameObject()->SetActive(active);
    if (_perkNameLabel) _perkNameLabel.Get()->gameObject()->SetActive(active);
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::ActiveReady(bool isReady) { dw::waiting::Show(_readyObj, isReady); }

bool ZuUIL_GameWaiting_TeamRoom_Player_Item::p_isReadyShown() const { return _readyObj && _readyObj.Get()->ActiveSelf(); }

ZuUIL_GameWaitingPart_TeamRoom* ZuUIL_GameWaiting_TeamRoom_Player_Item::OpenPick() const {
    auto* part = GetComponentInParent<ZuUIL_GameWaitingPart_TeamRoom>(true);
    // Once the part is ready this gives null, the same as for a card outside a part, so callers
    // need a single check to refuse the click.
    return part && !part->p_isReady() ? part : nullptr;
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::OnClick_Btn_Potential() {
    ZuUIL_GameWaitingPart_TeamRoom* part = OpenPick();
    if (!part) return;
    // The popup may be unavailable; the part is then told nothing.
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadySettingPotential<ZuUIPopup>()) {
        // This popup is opened with an empty value, whereas the perk popup receives its list.
        popup->SetData(std::any());
        part->NoteLoadoutPopup(popup);
    }
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::OnClick_Btn_Perk() {
    ZuUIL_GameWaitingPart_TeamRoom* part = OpenPick();
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!part || !player) return;
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadySettingPerk<ZuUIPopup>()) {
        // The popup gets a copy of the presets, or an empty list when the player has none loaded.
        // The value always holds a vector of PerkPreset, so the receiver has to cast to exactly
        // that type.
        popup->SetData(std::any(player->p_perkPresetList.value_or(std::vector<PerkApi::PerkPreset>{})));
        part->NoteLoadoutPopup(popup);
    }
}

void ZuUIL_GameWaiting_TeamRoom_Player_Item::BuildTemplate(pf::SceneObject& card, bool withButtons) {
    using namespace dw::templates;
    Place(card, "Texture_Skin", 0, 40)->AddComponent<pf::ui::TextureWidget>()->SetDepth(2);
    Caption(card, "Label_Nickname", 0, -110, 6);
    Caption(card, "Label_ChracterName", 0, -80, 6);
    Place(card, "Sprite_PotentialIcon", -60, -140)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Place(card, "Sprite_PerkIcon", 60, -140)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    // Starts hidden and is shown only through ActiveReady.
    Place(card, "Ready", 0, 120)->SetActive(false);
    // The button children carry the names BindOwnButtons looks up, so a card meant for the local
    // player has to be built with them.
    if (withButtons) {
        Button(card, "Button_Potential", -105, -200, 7, false);
        // The button is fetched by name because its captions go under it, not under the card;
        // their offsets of 15 and -15 place the title above the current choice.
        pf::SceneObject* potential = ZuObjectFinder::FindChild(&card, "Button_Potential");
        Caption(*potential, "Label_PotentialTitle", 0, 15, 8);
        Caption(*potential, "Label_PotentialName", 0, -15, 8);
        Button(card, "Button_Perk", 105, -200, 7, false);
        pf::SceneObject* perk = ZuObjectFinder::FindChild(&card, "Button_Perk");
        Caption(*perk, "Label_PerkTitle", 0, 15, 8);
        Caption(*perk, "Label_PerkName", 0, -15, 8);
    }
    // Added last, when the children that Awake looks for are already in the tree.
    card.AddComponent<ZuUIL_GameWaiting_TeamRoom_Player_Item>();
}
