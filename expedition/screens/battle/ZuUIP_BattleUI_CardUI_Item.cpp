/*
 * Draws one battle card and handles the player's press, hover and drop on it. A shared base fills
 * the labels, the highlight and the panel depths, while a skill card and an item card add their
 * own pictures through _Awake, _UpdateUI and _Clear. The static builders create children under
 * fixed names and Awake finds them again by those names, so a name has to change in both places.
 * SetData stores a card and redraws from it; Clear empties the labels, lets go of the card and
 * resets the pictures. A skill card also judges whether a dragged card can merge with the one it
 * shows, and reports that by scene event without changing either card.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"

#include <utility>

#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/CharacterDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

namespace Duskwarden::PvE {

namespace {

// Gives an empty reference when no child has that name, so a layout may lack a part; users of the
// result have to allow for null.
template <class T>
pf::Ref<T> CardPart(const pf::Transform* root, std::string_view name) {
    pf::SceneObject* object = ZuUIComponent::FindChildObject(root, name);
    return pf::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

// Finds the holder first and then searches from there, which ties the part to that parent and not
// merely to its name. A missing holder gives an empty reference, just as a missing part does.
template <class T>
pf::Ref<T> CardPartUnder(const pf::Transform* root, std::string_view parent, std::string_view name) {
    pf::SceneObject* holder = ZuUIComponent::FindChildObject(root, parent);
    return holder ? CardPart<T>(holder->transform(), name) : pf::Ref<T>();
}

// Adds a named child with one component and returns the component. The name must be the one that
// FindParts or _Awake looks up.
template <class T>
T* CardChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<T>();
}

// The look of a skill card by level: the colours, as RRGGBBAA.
struct CardLevelLook {
    // These strings go through CardHex each time a look is applied. The two descGradient colours
    // are read only when descGradient is true, so a row with false may leave them blank.
    const char* bg;
    const char* gradientTop;
    const char* gradientBottom;
    const char* deco;
    const char* costBg;
    const char* costTriangle;
    const char* nameBg;
    const char* descBg;
    bool descGradient;
    const char* descGradientTop;
    const char* descGradientBottom;
};

// Levels 0 and 1 share the first row, so an empty card looks like a level 1 card apart from its
// stars. Any other level outside 2 and 3 gives null, which ApplyLevelLook takes as "keep the
// present colours". The table is static, so the pointer stays valid.
const CardLevelLook* CardLookOf(std::int32_t level) {
    static const CardLevelLook kLooks[] = {
        {"FFFFFFFF", "FFFFFFFF", "9B9DA4FF", "0000008B", "1D1D1DB2", "E8E6E580", "000000B2", "00000080", false, "", ""},
        {"E6EBFFFF", "FFFFFFFF", "9B9DA4FF", "0B1D378B", "191D33B2", "99ACC780", "31496DB2", "1B325480", false, "", ""},
        {"FFFFFFFF", "F1DBB2FF", "765B2EFF", "331C0C8B", "2E1D10B2", "C7BA9980", "89703FB2", "60421A8F", true,
         "FFFFFF90", "5B5B5BFF"},
    };
    if (level == 0 || level == 1) return &kLooks[0];
    if (level == 2) return &kLooks[1];
    if (level == 3) return &kLooks[2];
    return nullptr;
}

pf::Color CardHex(const char* hex) { return ZuUIComponent::ConvertHex2Color(hex); }

} // namespace

// ---- the base card ----

ZuUIP_BattleUI_CardUI_Item::ZuUIP_BattleUI_CardUI_Item(const ZuUIP_BattleUI_CardUI_Item& other)
    : DragableObjectUI(other), _data(other._data), _isUntouchable(other._isUntouchable) {}

// Creates the parts common to both kinds of card, including the root's own panel that ChangeDepth
// raises first. Both BuildTemplate methods call this before adding their own children.
void ZuUIP_BattleUI_CardUI_Item::BuildCardParts(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    CardChild<pf::ui::Panel>(root, "Panel_Character");
    CardChild<pf::ui::Panel>(root, "Panel_Info");
    for (const char* label : {"Label_ActionCost", "Label_Name", "Label_Category", "Label_Desc"})
        CardChild<pf::ui::Label>(root, label);
    pf::CreateChild(root, "HighlightUI", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
}

// The common parts are found before the derived _Awake runs, so an override may already use them.
// The highlight starts hidden and is switched only through SetHighlightUI afterwards.
void ZuUIP_BattleUI_CardUI_Item::Awake() {
    FindParts();
    _Awake();
    if (pf::SceneObject* highlight = _goHighlightUI.Get()) highlight->SetActive(false);
}

void ZuUIP_BattleUI_CardUI_Item::FindParts() {
    _cardBgPanel = CardPart<pf::ui::Panel>(transform(), "Panel_Character");
    _infoPanel = CardPart<pf::ui::Panel>(transform(), "Panel_Info");
    _actionCostLabel = CardPart<pf::ui::Label>(transform(), "Label_ActionCost");
    _nameLabel = CardPart<pf::ui::Label>(transform(), "Label_Name");
    _categoryLabel = CardPart<pf::ui::Label>(transform(), "Label_Category");
    _descLabel = CardPart<pf::ui::Label>(transform(), "Label_Desc");
    _goHighlightUI = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "HighlightUI"));
}

// The card is stored first because the derived _UpdateUI reads _data, not a parameter. The
// untouchable flag is dropped with each new card, so a caller that wants the card blocked has to
// set the flag after this call.
void ZuUIP_BattleUI_CardUI_Item::SetData(const Card& card) {
    _data = card;
    _UpdateUI();
    _isUntouchable = false;
}

// A box that yields no card is ignored and the card on show stays.
void ZuUIP_BattleUI_CardUI_Item::_SetData(const pf::Box& data) {
    if (auto card = data.TryObject<ZuPvESimpleCardInfo>()) SetData(card);
}

pf::Box ZuUIP_BattleUI_CardUI_Item::_GetData() const { return pf::Box(_data); }

// Passes on only the start of a press, and only while the card is touchable; a release is not
// forwarded from here.
void ZuUIP_BattleUI_CardUI_Item::OnPress(bool isPressed) {
    if (isPressed && !_isUntouchable) DragableObjectUI::OnPress(true);
}

// The labels belong to the base and are emptied here, since the derived _Clear methods reset only
// their own pictures.
void ZuUIP_BattleUI_CardUI_Item::Clear() {
    for (pf::ui::Label* label : {_actionCostLabel.Get(), _nameLabel.Get(), _categoryLabel.Get(), _descLabel.Get()})
        SetLabel(label, "");
    _data.reset();
    _Clear();
}

void ZuUIP_BattleUI_CardUI_Item::SetHighlightUI(bool on) { SetActive(_goHighlightUI.Get(), on); }

// Reads the highlight object's own active flag, so it can be true while a parent is hidden.
// Without a highlight object the answer is false.
bool ZuUIP_BattleUI_CardUI_Item::p_highlighted() const {
    pf::SceneObject* highlight = _goHighlightUI.Get();
    return highlight && highlight->ActiveSelf();
}

void ZuUIP_BattleUI_CardUI_Item::UpdateActionCost(std::int32_t cost) {
    SetLabel(_actionCostLabel.Get(), std::to_string(cost));
}
void ZuUIP_BattleUI_CardUI_Item::UpdateCardName(const std::string& text) { SetLabel(_nameLabel.Get(), text); }
void ZuUIP_BattleUI_CardUI_Item::UpdateCardCategory(const std::string& text) { SetLabel(_categoryLabel.Get(), text); }
void ZuUIP_BattleUI_CardUI_Item::UpdateCardDesc(const std::string& text) { SetLabel(_descLabel.Get(), text); }

// Stacks the card's panels directly above the given depth: root, then character, then info. From
// depth 10 they get 11, 12 and 13, and 13 is returned, so passing the result to the next card puts
// it wholly above this one. A missing panel uses up no depth.
int ZuUIP_BattleUI_CardUI_Item::ChangeDepth(int depth) {
    if (pf::ui::Panel* own = gameObject()->GetComponent<pf::ui::Panel>()) own->SetDepth(++depth);
    if (pf::ui::Panel* character = _cardBgPanel.Get()) character->SetDepth(++depth);
    if (pf::ui::Panel* info = _infoPanel.Get()) info->SetDepth(++depth);
    return depth;
}

// ---- skill cards ----

ZuUIP_BattleUI_CardUI_SkillCardItem::ZuUIP_BattleUI_CardUI_SkillCardItem(
    const ZuUIP_BattleUI_CardUI_SkillCardItem& other)
    : ZuUIP_BattleUI_CardUI_Item(other) {}

// BuildCardParts has to run first, because Panel_Character is looked up below and used without a
// null test. The card component is added last, when every child it searches for exists.
void ZuUIP_BattleUI_CardUI_SkillCardItem::BuildTemplate(pf::SceneObject& root) {
    BuildCardParts(root);
    CardChild<pf::ui::TextureWidget>(root, "Texture_Skin");
    CardChild<pf::ui::TextureWidget>(root, "Texture_SkinThum");
    CardChild<pf::ui::Sprite>(root, "Sprite_Type");
    pf::SceneObject* skill = pf::CreateChild(root, "Skill", pf::TemplateRoot::UI);
    CardChild<pf::ui::Sprite>(*skill, "Sprite_Skill");
    CardChild<pf::ui::Sprite>(root, "Sprite_NormalAttack");
    pf::SceneObject* character = root.transform()->Find("Panel_Character")->gameObject();
    CardChild<pf::ui::Sprite>(*character, "Sprite_Bg_01");
    CardChild<pf::ui::TextureWidget>(*character, "Texture_Deco");
    pf::SceneObject* cost = pf::CreateChild(root, "ActionCost", pf::TemplateRoot::UI);
    CardChild<pf::ui::Sprite>(*cost, "Sprite_Bg");
    CardChild<pf::ui::Sprite>(*cost, "Sprite_Triangle");
    pf::SceneObject* frame = pf::CreateChild(root, "Frame", pf::TemplateRoot::UI);
    CardChild<pf::ui::Sprite>(*frame, "Sprite_Bg_02");
    CardChild<pf::ui::Sprite>(*frame, "Sprite_Bg_03");
    for (const char* star : {"Sprite_Star_01", "Sprite_Star_02", "Sprite_Star_03"})
        CardChild<pf::ui::Sprite>(root, star);
    root.AddComponent<ZuUIP_BattleUI_CardUI_SkillCardItem>();
}

// Runs from the base Awake. Parts inside Skill, Panel_Character, ActionCost and Frame are searched
// through their parent, matching the nesting made in BuildTemplate.
void ZuUIP_BattleUI_CardUI_SkillCardItem::_Awake() {
    _skinTexture = CardPart<pf::ui::TextureWidget>(transform(), "Texture_Skin");
    _skinThumTexture = CardPart<pf::ui::TextureWidget>(transform(), "Texture_SkinThum");
    _typeIconSprite = CardPart<pf::ui::Sprite>(transform(), "Sprite_Type");
    _skillIconObj = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Skill"));
    _skillIconSprite = CardPartUnder<pf::ui::Sprite>(transform(), "Skill", "Sprite_Skill");
    _normalAttackIconObj = pf::Ref<pf::SceneObject>(FindChildObject(transform(), "Sprite_NormalAttack"));
    _skinBgSprite = CardPartUnder<pf::ui::Sprite>(transform(), "Panel_Character", "Sprite_Bg_01");
    _skinDecoTexture = CardPartUnder<pf::ui::TextureWidget>(transform(), "Panel_Character", "Texture_Deco");
    _actionCostBgSprite = CardPartUnder<pf::ui::Sprite>(transform(), "ActionCost", "Sprite_Bg");
    _actionCostTriangleSprite = CardPartUnder<pf::ui::Sprite>(transform(), "ActionCost", "Sprite_Triangle");
    _nameBgSprite = CardPartUnder<pf::ui::Sprite>(transform(), "Frame", "Sprite_Bg_02");
    _descBgSprite = CardPartUnder<pf::ui::Sprite>(transform(), "Frame", "Sprite_Bg_03");
    // The order matters: ApplyLevelLook treats index i as the star for level i + 1. The list needs
    // at least as many names as _starSpriteList has entries.
    const char* stars[] = {"Sprite_Star_01", "Sprite_Star_02", "Sprite_Star_03"};
    for (std::size_t i = 0; i < _starSpriteList.size(); ++i)
        _starSpriteList[i] = CardPart<pf::ui::Sprite>(transform(), stars[i]);
}

std::int32_t ZuUIP_BattleUI_CardUI_SkillCardItem::objId() const {
    return static_cast<std::int32_t>(ZuE_OBJECT_ID::BATTLE_CARD_UI_SKILL_CARD_ITEM);
}

// Stops a drag before it starts when the card can't be used, and tells the player why. The
// untouchable flag is tested later, in the base OnPress, so a card that is both unusable and
// untouchable still shows the message.
void ZuUIP_BattleUI_CardUI_SkillCardItem::OnPress(bool isPressed) {
    if (!isPressed || !_data) return;
    if (!_data->IsUsableCard(0)) {
        const auto& owner = _data->p_ch();
        // A stunned owner takes precedence in the message; every other refusal is reported as a
        // lack of action cost. A card without an owner counts as not stunned.
        const bool stunned = owner && owner->HaveEffectBySubType(ZuPvECharacter::kStunSubType);
        if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance())
            toast->Show(LocalizationDB::Dynamic(stunned ? "PVE_BATTLE_STUN_TM" : "PVE_BATTLE_ACTION_COST_LACKING_TM"),
                        TOAST_TIME, nullptr);
        return;
    }
    ZuUIP_BattleUI_CardUI_Item::OnPress(true);
}

// Two cards can merge when they are different cards of the same character, share the card type of
// their table rows, add up to level 3 at most, and both have a next level with skills. Missing
// cards, rows, owners or the card table all give false, so callers need no checks of their own.
bool ZuUIP_BattleUI_CardUI_SkillCardItem::IsSynthesisPartner(const Card& dragged, const Card& shown) {
    using Kind = ZuPvESimpleCardInfo::ZuE_CARD_TYPE;
    if (!dragged || !shown || dragged->p_cardType() != Kind::Skill) return false;
    // The card number tells the cards apart, so a card held over itself is not its own partner.
    if (dragged->p_cardNum() == shown->p_cardNum()) return false;
    const ExpeditionCardData* draggedRow = dragged->p_data();
    const ExpeditionCardData* shownRow = shown->p_data();
    if (!draggedRow || !shownRow || draggedRow->cardType != shownRow->cardType) return false;
    if (!dragged->p_ch() || !shown->p_ch() || dragged->p_ch()->p_characterID != shown->p_ch()->p_characterID)
        return false;
    // Levels 1 and 1 give 2 and levels 1 and 2 give 3, so both pairs pass; 2 and 2 give 4 and are
    // refused.
    if (dragged->p_level() + shown->p_level() > 3) return false;
    const ExpeditionCardDB* table = GameDB::expeditionCard();
    if (!table) return false;
    // Each card is tested against its own row and level. For a dragged level 1 card over a level 2
    // card, the dragged row must offer level 2 and the shown row level 3.
    const auto hasNextLevel = [table](const ExpeditionCardData& row, std::int32_t level) {
        // Asked only for levels the row lists, so a last level is not logged
        // as a missing table row on every hover.
        if (!row.skillForCardLevel.Find(level + 1)) return false;
        // A listed level is not enough: the lookup must also return at least one skill.
        const auto skills = table->GetSkillsByCardLevel(row.cardId, level + 1);
        return skills && !skills->empty();
    };
    return hasNextLevel(*draggedRow, dragged->p_level()) && hasNextLevel(*shownRow, shown->p_level());
}

bool ZuUIP_BattleUI_CardUI_SkillCardItem::CardSynthesisCondition(const Card& dragged) const {
    return IsSynthesisPartner(dragged, _data);
}

void ZuUIP_BattleUI_CardUI_SkillCardItem::OnTargetOver(const pf::Box& data) { SendPartnerEvent(data, true, false); }

void ZuUIP_BattleUI_CardUI_SkillCardItem::OnTargetOverOut(const pf::Box& data) { SendPartnerEvent(data, false, false); }

void ZuUIP_BattleUI_CardUI_SkillCardItem::OnDropObj(const pf::Box& data) { SendPartnerEvent(data, false, true); }

// Shared end of the three drop-target calls: hovering sends show as true, leaving sends it as
// false, and dropping ignores it. Nothing is sent when this card is untouchable or the pair can't
// merge, and a box without a card fails that same test.
void ZuUIP_BattleUI_CardUI_SkillCardItem::SendPartnerEvent(const pf::Box& data, bool show, bool drop) {
    const auto dragged = data.TryObject<ZuPvESimpleCardInfo>();
    if (_isUntouchable || !CardSynthesisCondition(dragged)) return;
    // A drop goes to the battle controller with the dragged card first and this card second. Hover
    // and leave go to the hand instead, with the same order of cards followed by the show flag.
    if (drop)
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_CARD_SYNTHESIS_2,
                                ZuE_OBJECT_ID::BATTLE_CARD_UI_SKILL_CARD_ITEM, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                                {pf::Box(std::vector<Card>{dragged, _data})});
    else
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::BATTLE_CARD_UI_CARD_SYNTHESIS_PREVIEW,
                                ZuE_OBJECT_ID::BATTLE_CARD_UI_SKILL_CARD_ITEM, ZuE_OBJECT_ID::BATTLE_CARD_UI,
                                {pf::Box(dragged), pf::Box(_data), pf::Box(show)});
}

// Redraws everything from _data. Cost, name and the other texts are asked of the card anew, so a
// change in the card appears only after another call.
void ZuUIP_BattleUI_CardUI_SkillCardItem::_UpdateUI() {
    if (!_data) {
        _Clear();
        return;
    }
    UpdateActionCost(_data->GetCost());
    UpdateCardCategory(_data->GetCardTypeName());
    UpdateCardName(_data->GetCardName());
    UpdateCardDesc(_data->GetCardDesc());
    if (const auto& owner = _data->p_ch()) {
        SetTexture(_skinTexture.Get(), CharacterDB::GetSkinTexture(owner->p_SkinCode, false), false);
        SetTexture(_skinThumTexture.Get(), CharacterDB::GetEventStatTexture(owner->p_SkinCode), false);
    }

    const ExpeditionCardData* row = _data->p_data();
    // A card without a table row counts as id 0: it matches no type icon, is not a normal attack,
    // and so asks for the sprite "SkillIcon_0".
    const std::int32_t cardId = row ? row->cardId : 0;
    const char* typeIcon = "";
    switch (cardId) {
    case 101: typeIcon = "PvE_ATK"; break;
    case 301: typeIcon = "PvE_Heal"; break;
    case 401: typeIcon = "PvE_Buff"; break;
    case 501: typeIcon = "PvE_Debuff"; break;
    default: break;
    }
    SetSprite(_typeIconSprite.Get(), typeIcon, false);

    // Exactly one of the two icon objects is switched on, and both are set each time because the
    // object may have shown the other sort of card before.
    const bool normal = row && row->cardType == ZuE_CARD_TYPE::NORMAL;
    SetActive(_skillIconObj.Get(), !normal);
    SetActive(_normalAttackIconObj.Get(), normal);
    // The icon named in the row wins; otherwise the name is built from the id, so id 301 gives
    // "SkillIcon_301". A normal attack skips this, as its skill icon is hidden.
    if (!normal)
        SetSprite(_skillIconSprite.Get(),
                  row && !row->skillIconName.empty() ? row->skillIconName : "SkillIcon_" + std::to_string(cardId),
                  false);
    ApplyLevelLook(_data->p_level());
}

// Colours and stars are handled apart. A level without a look, such as 4, keeps the earlier
// colours but still updates the stars, lighting all of them up to index 3. Level 0 gives the plain
// look with no star lit, which is what _Clear relies on.
void ZuUIP_BattleUI_CardUI_SkillCardItem::ApplyLevelLook(std::int32_t level) {
    if (const CardLevelLook* look = CardLookOf(level)) {
        SetColor(_skinBgSprite.Get(), CardHex(look->bg));
        SetSpriteGradient(_skinBgSprite.Get(), true, CardHex(look->gradientTop), CardHex(look->gradientBottom));
        SetColor(_skinDecoTexture.Get(), CardHex(look->deco));
        SetColor(_actionCostBgSprite.Get(), CardHex(look->costBg));
        SetColor(_actionCostTriangleSprite.Get(), CardHex(look->costTriangle));
        SetColor(_nameBgSprite.Get(), CardHex(look->nameBg));
        SetColor(_descBgSprite.Get(), CardHex(look->descBg));
        // The call is made even when the gradient is off, so that one left by a level 3 card is
        // removed. White stands in for the colours then, which keeps the row's unused strings out
        // of CardHex.
        SetSpriteGradient(_descBgSprite.Get(), look->descGradient,
                          look->descGradient ? CardHex(look->descGradientTop) : pf::Color{1.f, 1.f, 1.f, 1.f},
                          look->descGradient ? CardHex(look->descGradientBottom) : pf::Color{1.f, 1.f, 1.f, 1.f});
    }
    for (std::size_t i = 0; i < _starSpriteList.size(); ++i) {
        pf::ui::Sprite* star = _starSpriteList[i].Get();
        if (!star) continue;
        // At level 2, indexes 0 and 1 give 1 and 2 and are lit, while index 2 gives 3 and stays
        // dim.
        const bool lit = static_cast<std::int32_t>(i) + 1 <= level;
        SetSprite(star, lit ? "Star_Light" : "Star_White", false);
        // Lit stars are set back to white explicitly; a star dimmed for an earlier card would
        // otherwise keep its grey tint. Size is likewise set in both cases.
        SetColor(star, lit ? pf::Color{1.f, 1.f, 1.f, 1.f} : CardHex("3A3A3AFF"));
        star->SetDimensions(lit ? 32 : 22, lit ? 30 : 20);
    }
}

// Hides both icon objects; the next _UpdateUI with a card switches the right one on again. It is
// also reached from _UpdateUI when there is no card, so it must not read _data.
void ZuUIP_BattleUI_CardUI_SkillCardItem::_Clear() {
    SetTexture(_skinTexture.Get(), nullptr, false);
    SetTexture(_skinThumTexture.Get(), nullptr, false);
    SetSprite(_typeIconSprite.Get(), "", false);
    SetActive(_skillIconObj.Get(), false);
    SetActive(_normalAttackIconObj.Get(), false);
    ApplyLevelLook(0);
}

// ---- item cards ----

ZuUIP_BattleUI_CardUI_ItemCardItem::ZuUIP_BattleUI_CardUI_ItemCardItem(const ZuUIP_BattleUI_CardUI_ItemCardItem& other)
    : ZuUIP_BattleUI_CardUI_Item(other) {}

// Follows the same order as the skill card: common parts, own children, then the component that
// looks them up.
void ZuUIP_BattleUI_CardUI_ItemCardItem::BuildTemplate(pf::SceneObject& root) {
    BuildCardParts(root);
    CardChild<pf::ui::TextureWidget>(root, "Texture_ItemBg");
    CardChild<pf::ui::TextureWidget>(root, "Texture_Item");
    root.AddComponent<ZuUIP_BattleUI_CardUI_ItemCardItem>();
}

void ZuUIP_BattleUI_CardUI_ItemCardItem::_Awake() {
    _itemBgTexture = CardPart<pf::ui::TextureWidget>(transform(), "Texture_ItemBg");
    _itemIconTexture = CardPart<pf::ui::TextureWidget>(transform(), "Texture_Item");
}

std::int32_t ZuUIP_BattleUI_CardUI_ItemCardItem::objId() const {
    return static_cast<std::int32_t>(ZuE_OBJECT_ID::BATTLE_CARD_UI_ITEM_CARD_ITEM);
}

// An item card needs both a card and its field item; without either, only the pictures are reset
// and the method ends.
void ZuUIP_BattleUI_CardUI_ItemCardItem::_UpdateUI() {
    const Duskwarden::Model::FieldItem* item = _data ? _data->p_fieldItem() : nullptr;
    if (!item) {
        _Clear();
        return;
    }
    UpdateActionCost(_data->GetCost());
    UpdateCardName(item->GetFieldCompleteName());
    UpdateCardCategory(_data->GetCardTypeName());
    std::string desc;
    if (const ::ItemData* row = item->GetItemData()) {
        using Duskwarden::Model::ItemBaseAbility;
        using Duskwarden::Model::ItemType;
        // Only health and stamina food map to an ability, each to its own recovery value. Any
        // other item type gets NONE, which skips the option lookup and leaves the description
        // empty.
        const ItemBaseAbility ability = row->itemType() == ItemType::HEALTH_FOOD    ? ItemBaseAbility::ITEM_HPRCVRY
                                        : row->itemType() == ItemType::STAMINA_FOOD ? ItemBaseAbility::ITEM_SPRCVRY
                                                                                    : ItemBaseAbility::NONE;
        const ItemBaseStat* stat = ability == ItemBaseAbility::NONE ? nullptr : row->GetItemOption(ability);
        // The text key ends in the item's number, so item 12 would use "FOODCARD/EXPEDITION/12",
        // with the recovery value as the format argument.
        if (stat) desc = LocalizationDB::StringFormat("FOODCARD/EXPEDITION/" + std::to_string(item->item), stat->value);
        // The same icon fills the background and the front picture.
        pf::Texture2D* icon = row->GetIconTexture();
        SetTexture(_itemBgTexture.Get(), icon, false);
        SetTexture(_itemIconTexture.Get(), icon, false);
    }
    // Set outside the row check, so a reused card loses the previous item's description even when
    // there is no new one.
    UpdateCardDesc(desc);
}

// Resets the pictures only, and reads no card, since _UpdateUI calls it when there is none.
void ZuUIP_BattleUI_CardUI_ItemCardItem::_Clear() {
    SetTexture(_itemBgTexture.Get(), nullptr, false);
    SetTexture(_itemIconTexture.Get(), nullptr, false);
}

} // namespace Duskwarden::PvE
