/*
 * Fills a popup with one unit's portrait, values, mastery, cards and equipment, and shows it after
 * a short delay. OnEvent leads to SetData, which looks up the parts on first use, fills them and
 * leaves the showing to a routine started by ShowLater. The routine compares its number with
 * _openSerial, which each opening and closing raises, so only the latest opening takes effect.
 * SetData also takes over the input state and Close gives it back, with _inputContextTaken
 * recording that this is due. The expulsion button takes the unit out of the team once the player
 * has confirmed.
 */
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "expedition/explore/scene/ZuUIP_MsgUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace Duskwarden::PvE {

namespace {

using InfoPopupId = ZuE_EVENT_MESSAGE_ID;
using InfoPopupObj = ZuE_OBJECT_ID;

// Null without a run or with a controller of another class. SetData then takes no input state, and
// Close has none to give back.
ZuPvECommandController* InfoPopupCommandController() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
}

// Whole points, truncated toward zero; a value that is no number reads 0.
std::string InfoPopupWholeText(float value) {
    // Converting a NaN or an infinity to an integer is undefined in C++, so both are caught before
    // the cast.
    if (!std::isfinite(value)) return "0";
    // Going through an integer leaves no decimals and no negative zero: 12.9 gives 12, -3.7 gives
    // -3 and -0.5 gives 0.
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

pf::SceneObject* InfoPopupPart(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// Gives the part a picture and an area that can be hit. The click itself is bound later by name in
// Initialize, so the names used here and there must agree.
pf::SceneObject* InfoPopupButton(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* button = InfoPopupPart(parent, name);
    button->AddComponent<pf::ui::Sprite>();
    button->AddComponent<pf::BoxCollider>();
    return button;
}

// Gets the unit's slot on opening and NONE on closing; both calls are made only with the Live2D
// setting on.
void InfoPopupMoveSkinCamera(std::int32_t slot) {
    ZuPvEScene::RegistEvent(InfoPopupId::SKIN_CAMERA_UI_MOVE_CAMERA, InfoPopupObj::BATTLE_TEAM_INFO_UI,
                            InfoPopupObj::SKIN_CAMERA_UI, {pf::Box(slot), pf::Box(false)});
}

// The routine outlives the call that starts it, so the popup comes as a Ref and the serial as a
// copy. The pointer leads to the popup's own counter.
pf::Routine InfoPopupShowAfter(pf::Ref<ZuUIP_TeamUI_InfoPopup> popup, std::uint32_t serial,
                               const std::uint32_t* current) {
    co_await pf::WaitForSeconds(ZuUIP_TeamUI_InfoPopup::SHOW_DELAY);
    // The popup may be gone, closed or opened again meanwhile.
    if (popup && *current == serial) popup->ShowPopup();
}

} // namespace

// ---- layout ----

void ZuUIP_TeamUI_InfoPopup::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(PANEL_DEPTH);
    InfoPopupButton(root, "Sprite_Bg");
    InfoPopupPart(root, "Label_Title")->AddComponent<pf::ui::Label>();
    pf::SceneObject* skin = InfoPopupPart(root, "UIL_SkinRenderer");
    SkinCameraRenderer::BuildSlot(*skin);
    InfoPopupPart(root, "Texture_Skin")->AddComponent<pf::ui::TextureWidget>();

    pf::SceneObject* equipment = InfoPopupPart(root, "Equipment");
    // Makes EquipmentItem_01 to EquipmentItem_06. Their order counts, because Initialize gives
    // each slot its item type by position and not by name.
    for (int i = 1; i <= 6; ++i)
        ZuUIP_TeamUI_InfoPopup_EquipmentItem::BuildTemplate(
            *pf::CreateChild(*equipment, "EquipmentItem_0" + std::to_string(i), pf::TemplateRoot::UI));

    InfoPopupPart(root, "Label_DEF")->AddComponent<pf::ui::Label>();
    InfoPopupPart(root, "Label_ATK")->AddComponent<pf::ui::Label>();
    // Initialize searches for these parts from the root by their bare names, without this level. A
    // part of the same name elsewhere in the popup could be found in their place.
    pf::SceneObject* mastery = InfoPopupPart(root, "Mastery");
    InfoPopupPart(*mastery, "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    InfoPopupPart(*mastery, "Label_Mastery")->AddComponent<pf::ui::Label>();
    InfoPopupPart(*mastery, "Slider_MasteryEXP")->AddComponent<ZuUISlider>();
    ZuUIP_TeamUI_InfoPopup_MasteryRank::BuildTemplate(*InfoPopupPart(*mastery, "CurrentMasteryRank"));
    ZuUIP_TeamUI_InfoPopup_MasteryRank::BuildTemplate(*InfoPopupPart(*mastery, "NextMasteryRank"));
    InfoPopupButton(*mastery, "Button_MasteryTip");
    ZuUIP_TeamUI_InfoPopup_MasteryToolTip::BuildTemplate(*mastery);

    ZuUIP_InfoPopup_SkillCardItem::BuildTemplate(*InfoPopupPart(root, "UIP_InfoPopup_SkillCardItem_Combat"));
    ZuUIP_InfoPopup_SkillCardItem::BuildTemplate(*InfoPopupPart(root, "UIP_InfoPopup_SkillCardItem_Passive"));
    pf::SceneObject* detail = InfoPopupPart(root, "SkillCardDetail");
    ZuUIP_InfoPopup_SkillCardDetailUI::BuildTemplate(*detail);
    // Hidden until a card is pressed. SkillCardDetailShowing reads this same active flag to tell
    // whether the detail is open.
    detail->SetActive(false);

    pf::SceneObject* expulsion = InfoPopupButton(root, "Button_Expulsion");
    InfoPopupPart(*expulsion, "Sprite_Expulsion")->AddComponent<pf::ui::Sprite>();
    InfoPopupButton(root, "Button_Close");
    root.AddComponent<ZuUIP_TeamUI_InfoPopup>();
    // The popup starts hidden, which is why ShowLater may have to look further up for an object
    // that can run its routine.
    root.SetActive(false);
}

// ---- set-up ----

// A copy starts unbound: without its source's bus entry, unit or opening.
ZuUIP_TeamUI_InfoPopup::ZuUIP_TeamUI_InfoPopup(const ZuUIP_TeamUI_InfoPopup& other) : ZuUIComponent(other) {}

ZuUIP_TeamUI_InfoPopup::~ZuUIP_TeamUI_InfoPopup() = default;

std::int32_t ZuUIP_TeamUI_InfoPopup::objId() const { return static_cast<std::int32_t>(InfoPopupObj::TEAM_UI_INFO_POPUP); }

// Can run while the popup is still hidden, as SetData calls it before the first showing. The flag
// makes all later calls return at once.
void ZuUIP_TeamUI_InfoPopup::Initialize() {
    if (_initialized) return;
    _initialized = true;
    const pf::Transform* root = transform();
    _titleLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(root, "Label_Title", true));
    // The renderer is kept as a plain component because a Ref tracks engine objects and not the
    // interface. Users cast it back to ISkinCameraRenderer, which also covers a missing one.
    if (pf::SceneObject* skin = FindChildObject(root, "UIL_SkinRenderer"))
        _skinRenderer = pf::Ref<pf::Component>(dynamic_cast<pf::Component*>(skin->GetComponent<ISkinCameraRenderer>()));
    _texSkin = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(root, "Texture_Skin", true));
    if (!ZuUserConfig::Instance().p_isPVELive2D() && _texSkin) {
        // Only the portrait camera's view draws into it.
        SetTexture(_texSkin.Get(), nullptr, false);
        pf::Destroy(_texSkin->gameObject());
        // The reference is emptied along with the object, so later code finds no texture widget
        // here.
        _texSkin.Reset();
    }

    _equipmentItemList.clear();
    // The true includes inactive objects; without it a popup that is still hidden would yield no
    // slots.
    for (ZuUIP_TeamUI_InfoPopup_EquipmentItem* slot :
         gameObject()->GetComponentsInChildren<ZuUIP_TeamUI_InfoPopup_EquipmentItem>(true))
        _equipmentItemList.emplace_back(slot);
    // Pairs the first slot with the first type and so on, bounded by the shorter list. SetData
    // uses the same pairing, so both loops must change together.
    for (std::size_t i = 0; i < _equipmentItemList.size() && i < _itemTypeSortList.size(); ++i)
        if (ZuUIP_TeamUI_InfoPopup_EquipmentItem* slot = _equipmentItemList[i].Get()) slot->SetType(_itemTypeSortList[i]);

    _defLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(root, "Label_DEF", true));
    _atkLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(root, "Label_ATK", true));
    _masteryIconSprite = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(root, "Sprite_Icon", true));
    _masteryLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(root, "Label_Mastery", true));
    _masteryExpSlider = pf::Ref<ZuUISlider>(FindComponent<ZuUISlider>(root, "Slider_MasteryEXP", true));
    if (pf::SceneObject* current = FindChildObject(root, "CurrentMasteryRank")) _curMasteryRank.Init(current->transform());
    if (pf::SceneObject* next = FindChildObject(root, "NextMasteryRank")) _nextMasteryRank.Init(next->transform());
    _masteryToolTip.Init(root);
    _combatSkillCardItem = pf::Ref<ZuUIP_InfoPopup_SkillCardItem>(
        FindComponent<ZuUIP_InfoPopup_SkillCardItem>(root, "UIP_InfoPopup_SkillCardItem_Combat", true));
    _passiveSkillCardItem = pf::Ref<ZuUIP_InfoPopup_SkillCardItem>(
        FindComponent<ZuUIP_InfoPopup_SkillCardItem>(root, "UIP_InfoPopup_SkillCardItem_Passive", true));
    _skillCardDetailUI =
        pf::Ref<ZuUIP_InfoPopup_SkillCardDetailUI>(FindComponent<ZuUIP_InfoPopup_SkillCardDetailUI>(root, "SkillCardDetail", true));
    _sprExpulsion = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(root, "Sprite_Expulsion", true));

    // The buttons' callbacks share this Ref and test it, since they can be called after the popup
    // has been destroyed.
    pf::Ref<ZuUIP_TeamUI_InfoPopup> self(this);
    // The background acts as a second close button, so a press beside the content closes the popup
    // too.
    for (const char* close : {"Button_Close", "Sprite_Bg"})
        ZuUIButton::EventClick(gameObject(), close, [self] {
            if (self) self->Close();
        });
    ZuUIButton::EventClick(gameObject(), "Button_MasteryTip", [self] {
        if (self) self->OnClick_Btn_MasteryTip();
    });
    // EventClick may find no such object and give null. Only a bound button is kept, and
    // SetExpulsion skips the enabling without it.
    if (pf::SceneObject* expulsion = ZuUIButton::EventClick(gameObject(), "Button_Expulsion", [self] {
            if (self) self->OnClick_Btn_Expulsion();
        }))
        _btnExpulsion = pf::Ref<ZuUIButton>(expulsion->GetComponent<ZuUIButton>());

    // Events such as OPEN_INFO_POPUP arrive only after this step. Since Initialize does not repeat
    // itself, the scene's bus has to exist by its first call.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_TeamUI_InfoPopup::OnDestroy() {
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
    // Outdates an opening that is still waiting, just as Close does.
    ++_openSerial;
}

// ---- events ----

void ZuUIP_TeamUI_InfoPopup::OnEvent(ZuEventMessage eventMessage) {
    // A missing parameter or another kind of object gives null, and SetData then leaves the popup
    // unopened.
    const auto unitAt = [&eventMessage](std::size_t i) -> std::shared_ptr<ZuPvECharacter> {
        return i < eventMessage.param.size() ? eventMessage.param[i].TryObject<ZuPvECharacter>() : nullptr;
    };
    switch (static_cast<InfoPopupId>(eventMessage.eventId)) {
    case InfoPopupId::OPEN_INFO_POPUP: SetData(unitAt(0), ZuE_CARD_TYPE::NONE); return;
    case InfoPopupId::OPEN_INFO_POPUP_SELECT_SKILL: {
        // Without a readable kind the popup still opens, with no card chosen beforehand.
        const ZuE_CARD_TYPE* kind =
            eventMessage.param.size() > 1 ? eventMessage.param[1].TryValue<ZuE_CARD_TYPE>() : nullptr;
        SetData(unitAt(0), kind ? *kind : ZuE_CARD_TYPE::NONE);
        return;
    }
    case InfoPopupId::UPDATE_INFO_POPUP_SKILL_DETAIL:
        if (const auto* card = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<ExpeditionCardData>())
            ShowSkillCardDataDetailUI(*card);
        return;
    case InfoPopupId::TEAM_UI_OPEN_ITEM_DETAIL_POPUP:
        if (const auto* item = eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<FieldItem>())
            ShowItemDetailPopup(*item);
        return;
    // Every known event returns from its case, so only unknown ones get to the warning below.
    default: break;
    }
    // Formatted here: the logger's formatted warning keeps nothing.
    ZuLogger::LogWarning(pf::Format("Not defined event.\n[EventMessage]\n{0} : {0}", eventMessage.ToString()));
}

// ---- opening ----

void ZuUIP_TeamUI_InfoPopup::SetData(std::shared_ptr<ZuPvECharacter> character, ZuE_CARD_TYPE selectType) {
    Initialize();
    _character = std::move(character);
    // Without a unit nothing is filled, no input state is taken and no opening is started.
    if (!_character) return;
    ZuPvECharacter& unit = *_character;

    // The portrait has two sources: with Live2D the camera moves to the unit's slot, otherwise the
    // renderer in the popup gets the unit's skin code.
    if (ZuUserConfig::Instance().p_isPVELive2D())
        InfoPopupMoveSkinCamera(static_cast<std::int32_t>(unit.p_characterID));
    else if (auto* still = dynamic_cast<ISkinCameraRenderer*>(_skinRenderer.Get()))
        still->SetSkin(unit.p_SkinCode, false, 0, true);

    if (ZuPvECommandController* controller = InfoPopupCommandController()) {
        controller->ChangeState(ZuE_PVE_COMMAND_STATE::None);
        // Noted only when a controller was really switched, so that Close returns a state just in
        // that case.
        _inputContextTaken = true;
    }

    SetLabel(_titleLabel.Get(), LocalizationDB::StringFormat("PVE_STATUS_POPUP_TITLE_01", unit.p_className()));
    SetLabel(_atkLabel.Get(), InfoPopupWholeText(unit.GetFinalOffence(false)));
    SetLabel(_defLabel.Get(), InfoPopupWholeText(unit.GetFinalDefence(false)));

    SetMastery(unit);
    SetSkillCards(unit);
    for (std::size_t i = 0; i < _equipmentItemList.size() && i < _itemTypeSortList.size(); ++i)
        if (ZuUIP_TeamUI_InfoPopup_EquipmentItem* slot = _equipmentItemList[i].Get())
            slot->SetData(_character, unit.GetEquipItem(_itemTypeSortList[i]));

    // Has to come before the click below, which asks for the new card's detail. In the other order
    // this call could close what was just asked for.
    CloseSkillCardDetail();
    if (selectType == ZuE_CARD_TYPE::SKILL_COMBAT) {
        if (ZuUIP_InfoPopup_SkillCardItem* combat = _combatSkillCardItem.Get()) combat->OnClick_Btn();
    } else if (selectType == ZuE_CARD_TYPE::SKILL_PASSIVE) {
        if (ZuUIP_InfoPopup_SkillCardItem* passive = _passiveSkillCardItem.Get()) passive->OnClick_Btn();
    }
    SetExpulsion(unit);
    // Comes last, so the popup appears only when all its parts hold the new unit's data.
    ShowLater();
}

void ZuUIP_TeamUI_InfoPopup::SetMastery(const ZuPvECharacter& unit) {
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;
    // Two keys are in use here: the weapon type gives the rank and the next rank's row, while the
    // mastery type gives icon, name and experience.
    const ZuE_WEAPON_TYPE weapon = unit.GetEquipments().GetPVEEquipedWeaponType();
    const ZuE_MASTERY_TYPE kind = unit.GetCurMasteryType();
    SetSprite(_masteryIconSprite.Get(), ZuPvE_MasteryTypeExtension::GetIconName(kind), false);
    SetLabel(_masteryLabel.Get(), ZuPvE_MasteryTypeExtension::GetName(kind));

    const ZuE_MASTERY_RANK_TYPE rank = unit.GetMasteryRank(weapon);
    const ExpeditionMasteryDB* table = GameDB::expeditionMastery();
    const ExpeditionMasteryData* row = table ? table->Find(kind, rank) : nullptr;
    // Without the table, or without a row for this mastery and rank, the bar stands at 0 and the
    // current rank gets null.
    SetValue(_masteryExpSlider.Get(), row ? row->GetExpPercent(unit.GetMasteryExp(kind)) : 0.f);
    _curMasteryRank.SetData(row);
    _nextMasteryRank.SetData(table ? table->FindNextRankData(weapon, rank) : nullptr);
    _masteryToolTip.SetData(unit);
    // The tip may still be open from the unit shown before, so each new unit starts with it
    // closed.
    _masteryToolTip.Close();
}

void ZuUIP_TeamUI_InfoPopup::SetSkillCards(const ZuPvECharacter& unit) {
    using Data = ZuUIP_InfoPopup_SkillCardItem::Data;
    const bool boss = unit.IsBoss();
    // The leading true marks the card as one of the player's units, so a press sends its detail
    // request to this popup and not to the enemy's.
    if (ZuUIP_InfoPopup_SkillCardItem* passive = _passiveSkillCardItem.Get())
        passive->SetData(Data{true, ZuE_CARD_TYPE::SKILL_PASSIVE, unit.GetCardData(ZuE_CARD_TYPE::SKILL_PASSIVE), boss});
    if (ZuUIP_InfoPopup_SkillCardItem* combat = _combatSkillCardItem.Get())
        combat->SetData(Data{true, ZuE_CARD_TYPE::SKILL_COMBAT, unit.GetCardData(ZuE_CARD_TYPE::SKILL_COMBAT), boss});
}

void ZuUIP_TeamUI_InfoPopup::SetExpulsion(const ZuPvECharacter& unit) {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Needs both conditions. In preparation the SECOND and THIRD units can be sent away and the
    // FIRST cannot; outside it, or without a run, the button is off for all.
    const bool enable = run && run->p_IsPreparation && unit.p_characterID != ZuPvETeam::CharacterID::FIRST;
    if (ZuUIButton* button = _btnExpulsion.Get()) button->Enable(enable);
    SetSprite(_sprExpulsion.Get(), enable ? EXPULSION_SPRITE : EXPULSION_SPRITE_GRAY, false);
}

void ZuUIP_TeamUI_InfoPopup::ShowLater() {
    // Raising the number outdates any opening that is still waiting, so a quick second request
    // does not show the popup early.
    const std::uint32_t serial = ++_openSerial;
    pf::ScriptBehaviour* host = nullptr;
    // A hidden object cannot run the routine, so the search starts at the popup and climbs to the
    // nearest active object with a behaviour able to run one. If the popup is already showing, it
    // can be the host itself.
    for (pf::Transform* at = transform(); at && !host; at = at->parent()) {
        pf::SceneObject* object = at->gameObject();
        if (!object || !object->ActiveInHierarchy()) continue;
        for (pf::ScriptBehaviour* candidate : object->GetComponents<pf::ScriptBehaviour>())
            if (candidate->CanRunRoutines()) {
                host = candidate;
                break;
            }
    }
    // With nobody to run the delay the popup is shown at once, so the request is not lost.
    if (!host) {
        ShowPopup();
        return;
    }
    // The counter's address may be handed out because the routine tests the Ref before it reads
    // it.
    host->StartRoutine(InfoPopupShowAfter(pf::Ref<ZuUIP_TeamUI_InfoPopup>(this), serial, &_openSerial));
}

void ZuUIP_TeamUI_InfoPopup::ShowPopup() { SetActive(true); }

// ---- actions ----

bool ZuUIP_TeamUI_InfoPopup::SkillCardDetailShowing() const {
    // Asks for the detail's own flag and not for its visibility, so the answer does not depend on
    // whether the popup around it is showing.
    const ZuUIP_InfoPopup_SkillCardDetailUI* detail = _skillCardDetailUI.Get();
    return detail && detail->gameObject()->ActiveSelf();
}

void ZuUIP_TeamUI_InfoPopup::CloseSkillCardDetail() {
    if (ZuUIP_InfoPopup_SkillCardDetailUI* detail = _skillCardDetailUI.Get()) detail->Close();
}

void ZuUIP_TeamUI_InfoPopup::ShowSkillCardDataDetailUI(const ExpeditionCardData& card) {
    ZuUIP_InfoPopup_SkillCardDetailUI* detail = _skillCardDetailUI.Get();
    if (!detail) return;
    pf::Ref<ZuUIP_TeamUI_InfoPopup> self(this);
    // Only the card's id and type are passed on, so the card from the event need not live longer
    // than this call.
    detail->SetData(ZuUIP_InfoPopup_SkillCardDetailUI::UIData{card.cardId, card.cardType, [self] {
                                                                  if (self) self->OnClick_Btn_SkillCardDetail_Back();
                                                              }});
}

void ZuUIP_TeamUI_InfoPopup::OnClick_Btn_SkillCardDetail_Back() {
    // Either entry may have opened the detail, so both are deselected and neither is named as the
    // one to leave alone.
    if (ZuUIP_InfoPopup_SkillCardItem* combat = _combatSkillCardItem.Get()) combat->Deselect(nullptr);
    if (ZuUIP_InfoPopup_SkillCardItem* passive = _passiveSkillCardItem.Get()) passive->Deselect(nullptr);
}

void ZuUIP_TeamUI_InfoPopup::ShowItemDetailPopup(const FieldItem& item) {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Without a run this counts as not being in preparation, and the item is only shown. In
    // preparation the item goes to that screen together with the unit, so it can be used from
    // there.
    if (!run || !run->p_IsPreparation) {
        ZuUIP_SceneUI::OpenTeamUIItemDetailPopup(item);
        return;
    }
    ZuPvEScene::RegistEvent(InfoPopupId::BATTLE_PREPARATION_OPEN_ITEM_USE_UI, InfoPopupObj::TEAM_UI_INFO_POPUP,
                            InfoPopupObj::PREPARATION_UI, {pf::Box(item), pf::Box(_character)});
}

void ZuUIP_TeamUI_InfoPopup::OnClick_Btn_MasteryTip() {
    if (_masteryToolTip.IsShowing()) _masteryToolTip.Close();
    else _masteryToolTip.Show();
}

void ZuUIP_TeamUI_InfoPopup::OnClick_Btn_Expulsion() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // A shared copy, because the answer comes later and _character may by then be another unit.
    // The callback acts on the unit the question named.
    const std::shared_ptr<ZuPvECharacter> unit = _character;
    // Only a unit of the player's own team can be sent away, so the team ids are compared before
    // the player is asked.
    if (!unit || !run || !run->myTeam || unit->p_teamID != run->myTeam->p_TeamID) return;
    ZuUIP_MsgUI* box = ZuUIP_MsgUI::Instance();
    if (!box) return;
    pf::Ref<ZuUIP_TeamUI_InfoPopup> self(this);
    box->ShowMessage(LocalizationDB::StringFormat("PVE_READY_PURGE_POPUP_DESC", unit->p_className()),
                     ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [self, unit](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         ZuPvEGameManager* current = ZuPvEScene::p_sGameManager();
                         const std::shared_ptr<ZuPvETeam> team = current ? current->myTeam : nullptr;
                         // The team may have changed while the box was open, so the slot is read
                         // again. If the unit stood in SECOND and another one stands there now,
                         // the pointers differ and nobody is removed.
                         if (!team || team->GetCharacter(unit->p_characterID) != unit) return;
                         // Removed before the event goes out, since the event carries the team and
                         // its receiver is to show it without the unit.
                         team->RemoveCharacter(unit->p_characterID);
                         ZuPvEScene::RegistEvent(InfoPopupId::UPDATE_TEAM_INFO_UI, InfoPopupObj::TEAM_UI_INFO_POPUP,
                                                 InfoPopupObj::PREPARATION_TEAM_UI, {pf::Box(team)});
                         // Only the closing depends on the popup. If it is gone by now, the
                         // removal and the event have still taken place.
                         if (self) self->Close();
                     });
}

// ---- closing ----

void ZuUIP_TeamUI_InfoPopup::Close() {
    // An opening still waiting out its delay would otherwise show the popup again after it was
    // closed.
    ++_openSerial;
    Clear();
    SetActive(false);
    if (_inputContextTaken) {
        // Reset before the state is returned, so a second Close in a row does not return one that
        // was never taken.
        _inputContextTaken = false;
        if (ZuPvECommandController* controller = InfoPopupCommandController()) controller->ReturnState();
    }
    if (ZuUserConfig::Instance().p_isPVELive2D())
        InfoPopupMoveSkinCamera(static_cast<std::int32_t>(ZuPvETeam::CharacterID::NONE));
}

// Brings the parts to a resting look, so nothing of the last unit is seen when the popup opens
// again. It leaves visibility, input state and serial to Close.
void ZuUIP_TeamUI_InfoPopup::Clear() {
    SetLabel(_titleLabel.Get(), std::string());
    SetLabel(_atkLabel.Get(), std::string());
    SetLabel(_defLabel.Get(), std::string());
    if (auto* still = dynamic_cast<ISkinCameraRenderer*>(_skinRenderer.Get())) still->ClearSkin();
    for (const auto& slot : _equipmentItemList)
        if (ZuUIP_TeamUI_InfoPopup_EquipmentItem* s = slot.Get()) s->Clear();
    using Duskwarden::Model::WeaponTypeExtension;
    // The resting look of the mastery part is the icon and name of PUNCH and not a blank field.
    SetSprite(_masteryIconSprite.Get(), WeaponTypeExtension::GetIconName(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH), false);
    SetLabel(_masteryLabel.Get(), WeaponTypeExtension::GetName(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH));
    SetValue(_masteryExpSlider.Get(), 0.f);
    _curMasteryRank.Clear();
    _nextMasteryRank.Clear();
    _masteryToolTip.Close();
    CloseSkillCardDetail();
}

// Answers whether the press was used, and closes one layer at a time: with a card's detail open
// the first press closes the detail and the second the popup. A hidden popup answers false and
// changes nothing.
bool ZuUIP_TeamUI_InfoPopup::OnBack() {
    if (!activeInHierarchy()) return false;
    if (SkillCardDetailShowing()) CloseSkillCardDetail();
    else Close();
    return true;
}

} // namespace Duskwarden::PvE
