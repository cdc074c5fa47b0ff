/*
 * Draws one skill card slot, filled or empty, and keeps the selection marker to one slot at a
 * time. SetData stores the card and sets up the whole look from it. A click turns on the slot's
 * own marker, raises a static handler that makes the other enabled slots drop theirs, and then
 * posts an event carrying the card to the team or enemy info popup. Awake has to come before
 * SetData, since it finds the widgets that SetData changes.
 */
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"

#include "core/text/LocalizationDB.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

// Shared by all items, so a selection reaches every subscribed slot, whichever popup it sits in.
ZuUIP_InfoPopup_SkillCardItem::UpdateDeselectHandler ZuUIP_InfoPopup_SkillCardItem::OnUpdateDeselectHandler;

// Boss cards are reduced to a remainder, so ids that differ by a multiple of BOSS_CARD_ID_MOD
// share one skill name and one fallback icon. Without a card the result is 0.
std::int32_t ZuUIP_InfoPopup_SkillCardItem::Data::GetCardId() const {
    if (!cardData) return 0;
    return isBossSkill ? cardData->cardId % BOSS_CARD_ID_MOD : cardData->cardId;
}

std::string ZuUIP_InfoPopup_SkillCardItem::Data::GetSkillName() const {
    return LocalizationDB::Dynamic("SKILLNAME/EXPEDITION/" + std::to_string(GetCardId()));
}

// A name set on the card wins; otherwise it is built from the reduced id, so id 12 gives
// "SkillIcon_12".
std::string ZuUIP_InfoPopup_SkillCardItem::Data::GetSkillIconName() const {
    if (cardData && !cardData->skillIconName.empty()) return cardData->skillIconName;
    return "SkillIcon_" + std::to_string(GetCardId());
}

void ZuUIP_InfoPopup_SkillCardItem::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>();
    for (const char* child : {"Passive", "Combat", "Empty", "Selected"})
        pf::CreateChild(root, child, pf::TemplateRoot::UI);
    pf::CreateChild(root, "Sprite_Skill", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_Category", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_SkillName", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIP_InfoPopup_SkillCardItem>();
}

std::int32_t ZuUIP_InfoPopup_SkillCardItem::objId() const {
    return static_cast<std::int32_t>(ZuE_OBJECT_ID::INFO_POPUP_SKILL_CARD_ITEM);
}

void ZuUIP_InfoPopup_SkillCardItem::Awake() {
    const pf::Transform* root = transform();
    // Taken from the root itself, so the alpha set in SetData applies to the slot's root widget.
    _widget = pf::Ref<pf::ui::Widget>(gameObject()->GetComponent<pf::ui::Widget>());
    _passiveBgObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, "Passive"));
    _combatBgObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, "Combat"));
    _skillImageSprite = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(root, "Sprite_Skill", true));
    _emptySkillObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, "Empty"));
    _skillCategoryLabel =
        pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Category", true));
    _skillNameLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_SkillName", true));
    _selectedObj = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(root, "Selected"));
    ZuUIButton::EventClick(gameObject(), [this] { OnClick_Btn(); });
}

void ZuUIP_InfoPopup_SkillCardItem::OnEnable() {
    if (_subscribed) return;
    // The handler is given this item's pointer, so OnDisable has to remove it again. The flag
    // keeps the pair balanced: a repeated enable does not subscribe twice, and a disable without
    // an enable removes nothing.
    OnUpdateDeselectHandler.Add(this, &ZuUIP_InfoPopup_SkillCardItem::Deselect);
    _subscribed = true;
}

void ZuUIP_InfoPopup_SkillCardItem::OnDisable() {
    if (!_subscribed) return;
    OnUpdateDeselectHandler.Remove(this, &ZuUIP_InfoPopup_SkillCardItem::Deselect);
    _subscribed = false;
}

void ZuUIP_InfoPopup_SkillCardItem::SetData(const Data& data) {
    _data = data;
    const bool hasCard = _data.cardData != nullptr;
    ZuUIComponent::SetAlpha(_widget.Get(), hasCard ? 1.f : EMPTY_ALPHA);
    // An empty slot borrows the passive background whatever its cardType; a field or combat card
    // gets the combat one.
    const bool passiveLook = !hasCard || _data.cardType == ZuE_CARD_TYPE::SKILL_PASSIVE;
    ZuUIComponent::SetActive(_passiveBgObj.Get(), passiveLook);
    ZuUIComponent::SetActive(_combatBgObj.Get(), !passiveLook);

    std::string category;
    // Chosen from cardType alone, even when there is no card. Types not listed leave the text
    // empty, which also wipes the category of an earlier card.
    switch (_data.cardType) {
    case ZuE_CARD_TYPE::SKILL_PASSIVE: category = LocalizationDB::Dynamic("패시브"); break;
    case ZuE_CARD_TYPE::SKILL_FIELD: category = LocalizationDB::Dynamic("필드"); break;
    case ZuE_CARD_TYPE::SKILL_COMBAT:
    case ZuE_CARD_TYPE::SKILL_SPECIAL_HAVE_EFFECT: category = LocalizationDB::Dynamic("컴뱃"); break;
    default: break;
    }
    ZuUIComponent::SetLabel(_skillCategoryLabel.Get(), category);

    if (pf::ui::Label* name = _skillNameLabel.Get()) {
        // Without a card the label is switched off and keeps its old text, so no name is looked up
        // for id 0. The icon below works the same way.
        name->SetEnabled(hasCard);
        if (hasCard) ZuUIComponent::SetLabel(name, _data.GetSkillName());
    }
    ZuUIComponent::SetActive(_emptySkillObj.Get(), !hasCard);
    if (pf::ui::Sprite* icon = _skillImageSprite.Get()) {
        icon->SetEnabled(hasCard);
        if (hasCard) ZuUIComponent::SetSprite(icon, _data.GetSkillIconName(), false);
    }
    // New data always starts unselected, so a reused slot does not carry over the marker of its
    // previous card.
    ZuUIComponent::SetActive(_selectedObj.Get(), false);
}

void ZuUIP_InfoPopup_SkillCardItem::OnClick_Btn() {
    // Empty slots ignore clicks, which also protects the dereference of cardData below.
    if (!_data.cardData) return;
    ZuUIComponent::SetActive(_selectedObj.Get(), true);
    UpdateSelect();
    // isTeamData decides which popup the event is addressed to, so it must match the popup that
    // holds this slot.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::UPDATE_INFO_POPUP_SKILL_DETAIL,
                            ZuE_OBJECT_ID::INFO_POPUP_SKILL_CARD_ITEM,
                            _data.isTeamData ? ZuE_OBJECT_ID::TEAM_UI_INFO_POPUP : ZuE_OBJECT_ID::BATTLE_ENEMY_UI_INFO_POPUP,
                            {pf::Box(*_data.cardData)});
}

// The sender passes itself and so keeps its marker; passing null would clear every subscribed
// slot.
void ZuUIP_InfoPopup_SkillCardItem::Deselect(ZuUIP_InfoPopup_SkillCardItem* ignoreItem) {
    if (ignoreItem != this) ZuUIComponent::SetActive(_selectedObj.Get(), false);
}

void ZuUIP_InfoPopup_SkillCardItem::UpdateSelect() {
    if (!OnUpdateDeselectHandler.Empty()) OnUpdateDeselectHandler.Raise(this);
}

// The marker's active state is the only record of the selection; a missing marker counts as not
// selected.
bool ZuUIP_InfoPopup_SkillCardItem::p_selected() const {
    const pf::SceneObject* marker = _selectedObj.Get();
    return marker && marker->ActiveSelf();
}

} // namespace Duskwarden::PvE
