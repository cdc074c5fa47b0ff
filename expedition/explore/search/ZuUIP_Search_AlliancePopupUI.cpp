/*
 * Runs the popup in which a met team's first unit is recruited or refused. Initialize looks up the
 * widgets and wires the clicks, so it has to run before ShowPopup can fill anything. ShowPopup
 * stores the team and its unit, and the later steps (skill cards, mastery icons, both button
 * handlers) read those two members. Close empties them again and reports to the scene. Talk with
 * the scene and other panels goes through events posted to ZuPvEScene, while recruiting changes
 * the run's party directly.
 */
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// Stamps the popup as the sender, so callers name just the message and its receiver.
void AllyPost(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID to, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP, to, std::move(param));
}

// Counts filled slots, not the length of the list: slots {A, null, B} give 2. With no run or no
// team the result is 0, which reads as room in the party, so OnClick_Btn_Use tests for the run and
// team itself.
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

// --- skill card ---

void ZuUIP_Search_AlliancePopupUI_SkillItem::Initialize() {
    // The click handler captures a Ref and tests it before the call, so a click does nothing once
    // the Ref no longer yields the card.
    pf::Ref<ZuUIP_Search_AlliancePopupUI_SkillItem> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Btn();
    });
}

std::int32_t ZuUIP_Search_AlliancePopupUI_SkillItem::objId() const {
    return static_cast<std::int32_t>(ZuE_OBJECT_ID::INFO_POPUP_SKILL_CARD_ITEM);
}

// Sets what a touch opens, while SetData sets what the card shows. The two are independent, so
// UpdateSkill calls them in pairs to keep picture and target on the same unit. A null character or
// type NONE makes the card ignore touches.
void ZuUIP_Search_AlliancePopupUI_SkillItem::SetCharacterData(std::shared_ptr<ZuPvECharacter> character,
                                                             ZuE_CARD_TYPE type) {
    _character = std::move(character);
    _type = type;
}

void ZuUIP_Search_AlliancePopupUI_SkillItem::OnClick_Btn() {
    if (!_character || _type == ZuE_CARD_TYPE::NONE) return;
    // The receiver gets the character's shared pointer first and the card type second; the order
    // is part of the message.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::OPEN_INFO_POPUP_SELECT_SKILL,
                            ZuE_OBJECT_ID::INFO_POPUP_SKILL_CARD_ITEM, ZuE_OBJECT_ID::TEAM_UI_INFO_POPUP,
                            {pf::Box(_character), pf::Box(_type)});
}

// --- ally popup ---

void ZuUIP_Search_AlliancePopupUI::Initialize() {
    if (pf::SceneObject* skin = FindChildObject(transform(), "UIL_SkinRenderer")) {
        _skinRenderer = skin->GetComponent<ISkinCameraRenderer>();
        // _skinRenderer is a plain interface pointer, so the same object is also held as a
        // component Ref that can be tested. If the cast fails both end up null. Later code
        // therefore checks _skinRendererComponent before it calls through _skinRenderer.
        _skinRendererComponent = pf::Ref<pf::Component>(dynamic_cast<pf::Component*>(_skinRenderer));
        if (!_skinRendererComponent) _skinRenderer = nullptr;
    }
    _combatSkillCardItem = pf::Ref<ZuUIP_Search_AlliancePopupUI_SkillItem>(
        FindComponent<ZuUIP_Search_AlliancePopupUI_SkillItem>(transform(), "Combat", true));
    _passiveSkillCardItem = pf::Ref<ZuUIP_Search_AlliancePopupUI_SkillItem>(
        FindComponent<ZuUIP_Search_AlliancePopupUI_SkillItem>(transform(), "Passive", true));
    // The popup initializes its cards itself, which is what wires their clicks. A card that was
    // not found is skipped here, and UpdateSkill skips it too.
    for (ZuUIP_Search_AlliancePopupUI_SkillItem* entry : {_combatSkillCardItem.Get(), _passiveSkillCardItem.Get()})
        if (entry) entry->Initialize();
    _sprMasteryIcon = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_MasteryIcon", true));
    _sprMasteryRank =
        pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_MasteryRankIcon", true));
    _texSkin = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "SkinTexture", true));
    // With the animated portraits off, the texture is cleared once and the reference dropped; the
    // picture then comes from _skinRenderer.
    if (!ZuUserConfig::Instance().p_isPVELive2D()) {
        SetTexture(_texSkin.Get(), nullptr, false);
        _texSkin = {};
    }
    _lblLevel = pf::Ref<pf::ui::Label>(AllyLabel(transform(), "Label_Level"));
    _lblName = pf::Ref<pf::ui::Label>(AllyLabel(transform(), "Label_Name"));
    _lblDialogue = pf::Ref<pf::ui::Label>(AllyLabel(transform(), "Label_Dialogue"));
    pf::Ref<ZuUIP_Search_AlliancePopupUI> self(this);
    // EventClick hands back the button's object, or null when there is none, so the label is set
    // just for a button that exists. The use button is also kept in _useBtn because ShowPopup
    // switches it on and off; the drop button needs no such handle.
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

// Shows the team's first unit. A null team, or one without a first unit, goes straight to Close,
// which still posts its message, so the scene hears of the end even though nothing was shown.
// _selectTeam is set before that test so the message can carry the team.
void ZuUIP_Search_AlliancePopupUI::ShowPopup(std::shared_ptr<ZuPvETeam> team) {
    _selectTeam = std::move(team);
    _selectCharacter = _selectTeam ? _selectTeam->GetCharacter(ZuPvETeam::CharacterID::FIRST) : nullptr;
    if (!_selectCharacter) {
        Close();
        return;
    }
    const ZuPvECharacter& unit = *_selectCharacter;
    if (!ZuUserConfig::Instance().p_isPVELive2D() && _skinRendererComponent) {
        // Playable units and bosses take their picture from the ordinary skins, other units from
        // the monster skins.
        if (unit.p_UnitData().playable || unit.IsBoss()) _skinRenderer->SetSkin(unit.p_SkinCode, false, 0, true);
        else _skinRenderer->SetPvEMonsterSkin(unit.p_SkinCode);
    }
    SetActive(true);
    SetLabel(_lblLevel.Get(), pf::Format("Lv.{0}", unit.p_Level));
    SetLabel(_lblName.Get(), unit.p_className());
    std::string className(PfEnumTable(ZuE_UNIT_CLASS{}).NameOf(unit.p_Class).value_or(""));
    // The text key holds the class name in capitals: a class named "Knight" gives
    // PVE_SIGN_SCRIPT_KNIGHT_00. The lambda takes unsigned char because std::toupper is undefined
    // for negative values other than EOF.
    std::transform(className.begin(), className.end(), className.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetLabel(_lblDialogue.Get(), LocalizationDB::LoadText(pf::Format("PVE_SIGN_SCRIPT_{0}_00", className)));
    UpdateSkill();
    UpdateMastery();
    // Two filled slots leave the button on, three turn it off. The value is taken once per
    // showing, which is why the click handler counts again.
    _useEnabled = AllyPartySize() < static_cast<std::size_t>(PARTY_SIZE);
    SetEnable(_useBtn.Get(), _useEnabled);
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, unit.p_SkinCode, ZuE_CHARACTER_SITUATION::ABILITY);
}

// Fills both cards from the selected unit. Without a unit or card data they are blanked and given
// no character, so a card cannot open the unit of an earlier showing.
void ZuUIP_Search_AlliancePopupUI::UpdateSkill() {
    using Entry = ZuUIP_Search_AlliancePopupUI_SkillItem::EntryData;
    const bool hasCards = _selectCharacter && !_selectCharacter->p_CardData.empty();
    auto fill = [&](ZuUIP_Search_AlliancePopupUI_SkillItem* item, ZuE_CARD_TYPE type) {
        if (!item) return;
        if (!hasCards) {
            item->SetData(Entry{});
            item->SetCharacterData(nullptr, ZuE_CARD_TYPE::NONE);
            return;
        }
        item->SetData(Entry{true, type, _selectCharacter->GetCardData(type), _selectCharacter->IsBoss()});
        item->SetCharacterData(_selectCharacter, type);
    };
    fill(_passiveSkillCardItem.Get(), ZuE_CARD_TYPE::SKILL_PASSIVE);
    fill(_combatSkillCardItem.Get(), ZuE_CARD_TYPE::SKILL_COMBAT);
}

// Looks up the mastery row by the unit's current mastery type and its rank in that type. When the
// table or row is missing, the rank icon gets an empty sprite name instead of keeping the previous
// unit's rank.
void ZuUIP_Search_AlliancePopupUI::UpdateMastery() {
    if (!_selectCharacter) return;
    const ZuE_MASTERY_TYPE kind = _selectCharacter->GetCurMasteryType();
    const ZuE_MASTERY_RANK_TYPE rank = _selectCharacter->GetMasteryRank(kind);
    SetSprite(_sprMasteryIcon.Get(), ZuPvE_MasteryTypeExtension::GetIconName(kind), false);
    const ExpeditionMasteryDB* table = GameDB::expeditionMastery();
    const ExpeditionMasteryData* row = table ? table->Find(kind, rank) : nullptr;
    SetSprite(_sprMasteryRank.Get(),
              row ? Zu_MasteryRankTypeExtention::GetMainRankSprName(row->masteryGrade) : std::string(), false);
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
    // The unit joins before the team info message is posted, so whoever handles it finds the new
    // member. Both steps come before Close, which clears _selectCharacter.
    run->myTeam->AddCharacter(_selectCharacter);
    AllyPost(ZuE_EVENT_MESSAGE_ID::SEARCH_UPDATA_TEAMINFO_UI, ZuE_OBJECT_ID::SCENE);
    Close();
}

// Posts the battle request while _selectTeam is still set, since Close moves it away. A second
// click after that finds no team and does nothing.
void ZuUIP_Search_AlliancePopupUI::OnClick_Btn_Drop() {
    if (!_selectTeam) return;
    AllyPost(ZuE_EVENT_MESSAGE_ID::SEARCH_ENTER_BATTLE, ZuE_OBJECT_ID::SCENE, {pf::Box(_selectTeam), pf::Box(false)});
    Close();
}

// Ends a showing from any state, including one that ShowPopup broke off. The portrait is removed
// by whichever side draws it: the skin camera through a message, or the local renderer directly.
void ZuUIP_Search_AlliancePopupUI::Close() {
    if (ZuUserConfig::Instance().p_isPVELive2D())
        AllyPost(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN, ZuE_OBJECT_ID::SKIN_CAMERA_UI);
    else if (_skinRendererComponent)
        _skinRenderer->ClearSkin();
    _selectCharacter = nullptr;
    SetActive(false);
    // The team moves into a local first, so the popup holds no selection by the time the closing
    // message goes out. That message may carry a null team.
    std::shared_ptr<ZuPvETeam> team = std::move(_selectTeam);
    _selectTeam = nullptr;
    AllyPost(ZuE_EVENT_MESSAGE_ID::SEARCH_ALLY_POPUP_CLOSE, ZuE_OBJECT_ID::SCENE, {pf::Box(team)});
}

} // namespace Duskwarden::PvE
