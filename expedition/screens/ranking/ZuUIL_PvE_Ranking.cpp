/*
 * Shows the expedition ranking: a list of lines per difficulty category, the player's own line,
 * and a detail panel with the chosen entry's units and equipment. Picking a category requests its
 * ranking, and SetRankingData gives the own line and the list lines fresh entry ids. Pressing a
 * line leads through its stored action to ChooseEntry, which keeps the one current selection and
 * requests the detail by nickname. In the detail panel the chosen unit decides which equipment is
 * shown. Templates and lookups share their object names, and the components find their parts once,
 * behind a guard flag.
 */
#include "expedition/screens/ranking/ZuUIL_PvE_Ranking.h"

#include "core/app/Roles.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/GameDB.h"
#include "expedition/screens/ranking/ExpeditionDifficultyButtons.h"
#include "expedition/screens/ranking/ZuUIL_PvE_RankingPopups.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "net/api/EndpointApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// A missing root gives null, so a lookup below a part that was not found simply finds nothing.
pf::SceneObject* RankingChild(pf::SceneObject* root, std::string_view name) {
    return root ? ZuUIComponent::FindChildObject(root->transform(), name) : nullptr;
}

// An empty reference stands for a missing root or part, and callers test it or hand on its null.
template <class T>
pf::Ref<T> RankingFind(pf::SceneObject* root, std::string_view name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

pf::SceneObject* RankingMakeChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

template <class T>
T* RankingWidget(pf::SceneObject& parent, const char* name) {
    return RankingMakeChild(parent, name)->AddComponent<T>();
}

pf::Texture* RankingProfile(std::int32_t unitClass) {
    const CharacterDB* characters = GameDB::character();
    // Without the character table there is no picture, and the caller then sets an empty texture.
    return characters ? characters->GetDefaultProfileSprite(unitClass) : nullptr;
}

} // namespace

// --- texts shared by the lines ---

ZuPvERankText ZuPvERankText::Of(std::int32_t rank) {
    // Places 1 to 3 have their own icon and therefore a blank label; 0 means unranked and shows a
    // dash.
    switch (rank) {
    case 0: return {std::string(ZuConstants::PvE::RANKING_ICON_ETC), "-"};
    case 1: return {std::string(ZuConstants::PvE::RANKING_ICON_1), ""};
    case 2: return {std::string(ZuConstants::PvE::RANKING_ICON_2), ""};
    case 3: return {std::string(ZuConstants::PvE::RANKING_ICON_3), ""};
    default: break;
    }
    // A negative rank is no place either.
    const bool placed = rank > 0 && rank <= ZuConstants::PvE::PVE_REWARD_RANK_LIMIT;
    // Rank 4 shows "4" as long as the reward limit is not below it. The limit itself is still
    // written out, one place beyond it becomes "-", and so does -1.
    return {std::string(ZuConstants::PvE::RANKING_ICON_ETC), placed ? std::to_string(rank) : "-"};
}

// Zero and negative scores show a dash; 12345 reads "12,345".
std::string ZuPvERankText::Score(std::int32_t score) { return score < 1 ? "-" : pf::Format("{0:N0}", score); }

// --- the unit box of a line ---

ZuUIL_PvE_RankingItemSimpleCharacterBox::ZuUIL_PvE_RankingItemSimpleCharacterBox(pf::SceneObject* root)
    : _root(root), _skinTexture(RankingFind<pf::ui::TextureWidget>(root, "Texture_Skin")),
      _fullObject(RankingChild(root, "Full")), _emptyObject(RankingChild(root, "Empty")) {}

// Leaves both states hidden, so a box that was only cleared shows neither a unit nor the empty
// mark.
void ZuUIL_PvE_RankingItemSimpleCharacterBox::Clear() {
    ZuUIComponent::SetTexture(_skinTexture.Get(), nullptr, false);
    ZuUIComponent::SetActive(_fullObject.Get(), false);
    ZuUIComponent::SetActive(_emptyObject.Get(), false);
}

void ZuUIL_PvE_RankingItemSimpleCharacterBox::SetData(std::int32_t unitClass) {
    Clear();
    // Unit classes start at 1, so 0 can stand for a place without a unit.
    if (unitClass < 1) {
        ZuUIComponent::SetActive(_emptyObject.Get(), true);
        return;
    }
    ZuUIComponent::SetTexture(_skinTexture.Get(), RankingProfile(unitClass), false);
    ZuUIComponent::SetActive(_fullObject.Get(), true);
}

// --- the list line ---

void ZuUIL_PvE_RankingItem::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* icon = RankingMakeChild(root, "Sprite_RankIcon");
    icon->AddComponent<pf::ui::Sprite>();
    RankingWidget<pf::ui::Label>(*icon, "Label_Rank");
    RankingWidget<pf::ui::Label>(root, "Label_NickName");
    RankingWidget<pf::ui::Label>(root, "Label_Score");
    // The same name list drives the lookup in _Init and the unit grid of the detail panel, so a
    // change to it reaches all three.
    for (const char* name : CHARACTER_BOXES) {
        pf::SceneObject* box = RankingMakeChild(root, name);
        pf::SceneObject* full = RankingMakeChild(*box, "Full");
        RankingWidget<pf::ui::TextureWidget>(*full, "Texture_Skin");
        RankingMakeChild(*box, "Empty");
    }
    RankingMakeChild(root, "Selected");
    root.AddComponent<ZuUIL_PvE_RankingItem>();
}

// Only lines of the scrolling list get this touch area; the own line is built with BuildTemplate
// alone.
void ZuUIL_PvE_RankingItem::BuildListTemplate(pf::SceneObject& root) {
    BuildTemplate(root);
    // A line of the list is chosen by a touch anywhere on it.
    dw::templates::HitOn<pf::ui::Sprite>(root, LINE_WIDTH, LINE_HEIGHT, 1);
}

void ZuUIL_PvE_RankingItem::_Init() {
    // SetData calls this each time, so the guard keeps the click from being bound again on a
    // rebind.
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _rankIconSprite = RankingFind<pf::ui::Sprite>(self, "Sprite_RankIcon");
    // The label is sought below the icon, where BuildTemplate puts it, or in the whole line if the
    // icon is missing.
    _rankLabel = RankingFind<pf::ui::Label>(_rankIconSprite ? _rankIconSprite->gameObject() : self, "Label_Rank");
    _nickNameLabel = RankingFind<pf::ui::Label>(self, "Label_NickName");
    _scoreLabel = RankingFind<pf::ui::Label>(self, "Label_Score");
    _simpleCharacterBoxList.clear();
    // Missing boxes are left out, so later ones move up and units fill the boxes that exist
    // without a gap.
    for (const char* name : CHARACTER_BOXES)
        if (pf::SceneObject* box = RankingChild(self, name)) _simpleCharacterBoxList.emplace_back(box);
    _selectObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Selected"));
    ZuUIButton::EventClick(self, [this] { OnClick_Btn(); });
}

void ZuUIL_PvE_RankingItem::SetData(const std::any& data) {
    _Init();
    // This record brings a line together with its press action, and both are kept for the click. A
    // plain line, handled further down, is only drawn, and data of another type changes nothing.
    if (const auto* record = std::any_cast<ZuPvERankItemInfo>(&data)) {
        _bindInfo = record->rankInfo;
        _onClick = record->onClick;
        Show(&*_bindInfo);
        return;
    }
    if (const auto* line = std::any_cast<LabyrinthRankInfoSimple>(&data)) Show(line);
}

void ZuUIL_PvE_RankingItem::Show(const LabyrinthRankInfoSimple* info) {
    // Null is drawn as a default line, so the code below needs no second path.
    const LabyrinthRankInfoSimple unranked;
    const LabyrinthRankInfoSimple& line = info ? *info : unranked;
    ZuUIComponent::SetLabel(_rankLabel.Get(), "");
    const ZuPvERankText rank = ZuPvERankText::Of(line.rank);
    ZuUIComponent::SetSprite(_rankIconSprite.Get(), rank.icon, false);
    ZuUIComponent::SetLabel(_rankLabel.Get(), rank.label);
    ZuUIComponent::SetLabel(_nickNameLabel.Get(), line.nickName);
    ZuUIComponent::SetLabel(_scoreLabel.Get(), ZuPvERankText::Score(line.score));
    // The unit list is optional; without one the boxes all show as empty.
    const std::vector<std::int32_t> classes = line.charList.value_or(std::vector<std::int32_t>{});
    // Boxes beyond the list are set too, because a reused row would otherwise keep the units of
    // its former line. Two classes in three boxes leave the third with 0, its empty state.
    for (std::size_t i = 0; i < _simpleCharacterBoxList.size(); ++i) {
        if (i < classes.size()) {
            _simpleCharacterBoxList[i].SetData(classes[i]);
        } else {
            _simpleCharacterBoxList[i].SetData(0);
        }
    }
    // The row may now stand for another line, so the mark is taken afresh from the selection
    // state.
    _SelectItem(IsSelectedItem());
}

void ZuUIL_PvE_RankingItem::_SelectItem(bool isSelected) { ZuUIComponent::SetActive(_selectObject.Get(), isSelected); }

void ZuUIL_PvE_RankingItem::_OnClick_Btn() {
    if (_onClick && _bindInfo) {
        // The action may rebind this row; it runs on its own copy.
        const auto onClick = _onClick;
        const LabyrinthRankInfoSimple line = *_bindInfo;
        onClick(line);
    }
    // The row takes the mark after the action, because ChooseEntry first sets or removes the mark
    // of the own line and may clear the list's selection.
    SelectItem();
}

// --- a unit of the detail ---

void ZuUIL_PvE_RankingCharacterItem::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* full = RankingMakeChild(root, "Full");
    RankingWidget<pf::ui::TextureWidget>(*full, "Texture_Skin");
    RankingWidget<pf::ui::Label>(*full, "Label_Level");
    RankingWidget<pf::ui::Sprite>(*full, "Sprite_MasteryIcon");
    RankingWidget<pf::ui::Sprite>(*full, "Sprite_MasteryRank");
    RankingMakeChild(root, "Empty");
    RankingMakeChild(root, "Selected");
    root.AddComponent<ZuUIL_PvE_RankingCharacterItem>();
}

void ZuUIL_PvE_RankingCharacterItem::Find() {
    if (_found) return;
    // The flag must be set before the work: Clear, called at the end, calls Find again, and
    // without the flag the two would call each other without end.
    _found = true;
    pf::SceneObject* self = gameObject();
    _fullObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Full"));
    _skinTexture = RankingFind<pf::ui::TextureWidget>(self, "Texture_Skin");
    _levelLabel = RankingFind<pf::ui::Label>(self, "Label_Level");
    _masteryIconSprite = RankingFind<pf::ui::Sprite>(self, "Sprite_MasteryIcon");
    _masteryRankSprite = RankingFind<pf::ui::Sprite>(self, "Sprite_MasteryRank");
    _emptyObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Empty"));
    _selectObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Selected"));
    ZuUIComponent::SetActive(_selectObject.Get(), false);
    // The click sits on the item's root, so it also arrives for an empty place; OnClick sorts that
    // out.
    ZuUIButton::EventClick(self, [this] { OnClick(); });
    Clear();
}

void ZuUIL_PvE_RankingCharacterItem::Awake() { Find(); }

// Hides the full and the empty state alike, so the caller has to show one of them afterwards. It
// also runs Find, so it works before Awake.
void ZuUIL_PvE_RankingCharacterItem::Clear() {
    Find();
    ZuUIComponent::SetActive(_fullObject.Get(), false);
    ZuUIComponent::SetActive(_emptyObject.Get(), false);
    ZuUIComponent::SetActive(_selectObject.Get(), false);
    _bindCharacterInfo.reset();
    _onClick = nullptr;
}

void ZuUIL_PvE_RankingCharacterItem::SetData(const ZuPvERankingCharacterItemInfo& record) {
    Clear();
    // Binding follows Clear because Clear drops the unit and the action.
    _bindCharacterInfo = record._characterInfo;
    _onClick = record._onClick;
    if (!_bindCharacterInfo) {
        ZuLogger::LogWarning("_bindCharacterInfo is Null");
        return;
    }
    const LabyrinthCharInfo& unit = *_bindCharacterInfo;
    // An empty place keeps its record, but OnClick refuses it because its class is below 1.
    if (unit.unitClass < 1) {
        ZuUIComponent::SetActive(_emptyObject.Get(), true);
        return;
    }
    ZuUIComponent::SetTexture(_skinTexture.Get(), RankingProfile(unit.unitClass), false);
    ZuUIComponent::SetLabel(_levelLabel.Get(), pf::Format("Lv.{0}", unit.level));
    const ExpeditionMasteryDB* masteries = GameDB::expeditionMastery();
    // The unit's mastery grade is the key of a table row, and that row gives both the weapon type
    // and the rank shown.
    const ExpeditionMasteryData* mastery = masteries ? masteries->Find(unit.masteryGrade) : nullptr;
    std::string icon = mastery ? Duskwarden::Model::WeaponTypeExtension::GetIconName(mastery->weaponType) : "";
    // The fist icon stands in both for a missing mastery row and for a weapon type without an icon
    // name.
    if (icon.empty()) icon = Duskwarden::Model::WeaponTypeExtension::GetIconName(Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH);
    ZuUIComponent::SetSprite(_masteryIconSprite.Get(), icon, false);
    // Without a mastery row the lowest shown state is rank F.
    const auto rank = mastery ? mastery->masteryGrade : Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE::F;
    ZuUIComponent::SetSprite(_masteryRankSprite.Get(),
                             Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetMainRankSprName(rank), false);
    ZuUIComponent::SetActive(_fullObject.Get(), true);
}

void ZuUIL_PvE_RankingCharacterItem::SetSelect(bool isSelect) {
    ZuUIComponent::SetActive(_selectObject.Get(), isSelect);
}

void ZuUIL_PvE_RankingCharacterItem::OnClick() {
    if (!_bindCharacterInfo || _bindCharacterInfo->unitClass <= 0 || !_onClick) return;
    // Action and unit are copied first, so the call does not depend on members that a Clear during
    // it would reset.
    const auto onClick = _onClick;
    const LabyrinthCharInfo unit = *_bindCharacterInfo;
    onClick(this, &unit);
}

// --- an equipment slot of the detail ---

void ZuUIL_PvE_RankingEquipmentItem::BuildTemplate(pf::SceneObject& root) {
    RankingWidget<pf::ui::Sprite>(root, "Sprite_Bg");
    pf::SceneObject* full = RankingMakeChild(root, "Full");
    RankingWidget<pf::ui::TextureWidget>(*full, "Texture_Item");
    RankingMakeChild(root, "Empty");
    root.AddComponent<ZuUIL_PvE_RankingEquipmentItem>();
}

void ZuUIL_PvE_RankingEquipmentItem::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _itemTexture = RankingFind<pf::ui::TextureWidget>(self, "Texture_Item");
    _backgroundSprite = RankingFind<pf::ui::Sprite>(self, "Sprite_Bg");
    _fullObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Full"));
    _emptyObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Empty"));
    // The click belongs to the full part, which is hidden while the slot is empty.
    if (_fullObject) ZuUIButton::EventClick(_fullObject.Get(), [this] { OnClick(); });
}

void ZuUIL_PvE_RankingEquipmentItem::SetData(std::int32_t code) {
    Init();
    ZuUIComponent::SetActive(_fullObject.Get(), false);
    ZuUIComponent::SetActive(_emptyObject.Get(), false);
    // The code is cleared up front and set again only at the very end, so a slot that shows no
    // item has 0 and OnClick does nothing.
    _bindItemCode = 0;
    const ItemDB* items = GameDB::item();
    const ItemData* item = nullptr;
    // A code of 0, a missing table and an unknown code all end in the empty state. The order
    // matters: the table is tested before it is searched, and the row before it is used.
    if (code <= 0 || !items || !items->TryFind(code, item) || !item) {
        ZuUIComponent::SetActive(_emptyObject.Get(), true);
        return;
    }
    ZuUIComponent::SetTexture(_itemTexture.Get(), item->GetIconTexture(), false);
    // Only the top colour follows the item's grade; the bottom colour is read from the sprite and
    // put back unchanged.
    if (pf::ui::Sprite* background = _backgroundSprite.Get())
        ZuUIComponent::SetSpriteGradient(background, true, item->GetGradeGradientTopColor(),
                                         background->GradientBottom());
    ZuUIComponent::SetActive(_fullObject.Get(), true);
    _bindItemCode = code;
}

void ZuUIL_PvE_RankingEquipmentItem::OnClick() {
    if (_bindItemCode <= 0) return;
    // Without a detail popup the press has no effect.
    if (auto* popup = ZuUIPopupManager::Instance().p_pveItemDetail()) popup->SetData(std::any(_bindItemCode));
}

// --- the detail panel ---

const std::vector<std::pair<ZuUIL_PvE_RankingDetail::ItemType, const char*>>& ZuUIL_PvE_RankingDetail::EquipmentSlots() {
    // Both BuildTemplate and Init walk this table, so an equipment type added here gets its object
    // and its lookup together. It is built once, on the first call.
    static const std::vector<std::pair<ItemType, const char*>> slots = {
        {ItemType::WEAPON, "UIL_PvE_Ranking_Equipment_Weapon"},
        {ItemType::HEAD_PROTECTOR, "UIL_PvE_Ranking_Equipment_Head"},
        {ItemType::CHEST_PROTECTOR, "UIL_PvE_Ranking_Equipment_Chest"},
        {ItemType::ARM_PROTECTOR, "UIL_PvE_Ranking_Equipment_Arm"},
        {ItemType::LEG_PROTECTOR, "UIL_PvE_Ranking_Equipment_Leg"},
        {ItemType::TRINKET, "UIL_PvE_Ranking_Equipment_Trinket"},
    };
    return slots;
}

void ZuUIL_PvE_RankingDetail::BuildTemplate(pf::SceneObject& root) {
    RankingWidget<pf::ui::Label>(root, "Label_NickName");
    RankingWidget<pf::ui::Label>(root, "Label_Score");
    pf::SceneObject* characters = RankingMakeChild(root, "Grid_Character");
    // The unit items carry the names of the list line's boxes, but they are a different component
    // with level and mastery.
    for (const char* name : ZuUIL_PvE_RankingItem::CHARACTER_BOXES)
        ZuUIL_PvE_RankingCharacterItem::BuildTemplate(*RankingMakeChild(*characters, name));
    pf::SceneObject* items = RankingMakeChild(root, "Grid_Item");
    for (const auto& [type, name] : EquipmentSlots()) ZuUIL_PvE_RankingEquipmentItem::BuildTemplate(*RankingMakeChild(*items, name));
    root.AddComponent<ZuUIL_PvE_RankingDetail>();
}

void ZuUIL_PvE_RankingDetail::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _nickNameLabel = RankingFind<pf::ui::Label>(self, "Label_NickName");
    _scoreLabel = RankingFind<pf::ui::Label>(self, "Label_Score");
    _characterItemList.clear();
    // Units are matched by the order of the grid's children, not by name: the first unit goes to
    // the first child that has the component.
    if (pf::SceneObject* grid = RankingChild(self, "Grid_Character"))
        for (int i = 0; i < grid->transform()->ChildCount(); ++i)
            if (auto* item = grid->transform()->GetChild(i)->gameObject()->GetComponent<ZuUIL_PvE_RankingCharacterItem>())
                _characterItemList.emplace_back(item);
    _equipmentItemDic.clear();
    pf::SceneObject* grid = RankingChild(self, "Grid_Item");
    // Equipment is matched by name. A missing slot is stored as an empty reference, which
    // SetEquipmentData skips.
    for (const auto& [type, name] : EquipmentSlots()) {
        pf::Ref<ZuUIL_PvE_RankingEquipmentItem> slot = RankingFind<ZuUIL_PvE_RankingEquipmentItem>(grid, name);
        // The slot finds its parts and binds its click now instead of waiting for its first data.
        if (slot) slot->Init();
        _equipmentItemDic.emplace_back(type, slot);
    }
}

ZuUIL_PvE_RankingEquipmentItem* ZuUIL_PvE_RankingDetail::EquipmentSlot(ItemType type) const {
    for (const auto& [slotType, slot] : _equipmentItemDic)
        if (slotType == type) return slot.Get();
    return nullptr;
}

void ZuUIL_PvE_RankingDetail::SetData(const LabyrinthRankInfo* rankInfo) {
    Init();
    // This stands in for a missing record and must live to the end of the method, since rankInfo
    // then points to it. It has no units, so the unit items and equipment slots come out empty.
    LabyrinthRankInfo nobody;
    if (!rankInfo) {
        nobody.nickName = LabyrinthRankInfoSimple{}.nickName;
        rankInfo = &nobody;
    }
    ZuUIComponent::SetLabel(_nickNameLabel.Get(), rankInfo->nickName);
    ZuUIComponent::SetLabel(_scoreLabel.Get(), ZuPvERankText::Score(rankInfo->score));
    SetCharacterData(*rankInfo);
}

void ZuUIL_PvE_RankingDetail::SetCharacterData(const LabyrinthRankInfo& rankInfo) {
    // A record without a unit list is treated like one with an empty list.
    const std::vector<LabyrinthCharInfo> units = rankInfo.labyrinthCharInfos.value_or(std::vector<LabyrinthCharInfo>{});
    const auto onClick = [this](ZuUIL_PvE_RankingCharacterItem* item, const LabyrinthCharInfo* unit) {
        OnClickItem(item, unit);
    };
    for (std::size_t i = 0; i < _characterItemList.size(); ++i) {
        ZuUIL_PvE_RankingCharacterItem* item = _characterItemList[i].Get();
        if (!item) continue;
        if (i < units.size()) {
            item->SetData(ZuPvERankingCharacterItemInfo{units[i], onClick});
        } else {
            // Clear hides both states, so the empty mark has to be switched on afterwards. With
            // two units in three items, the third ends up here.
            item->Clear();
            ZuUIComponent::SetActive(item->p_emptyObject(), true);
        }
    }
    // The first unit is chosen at once, so the equipment below belongs to the new record and not
    // to the one shown before. Without units, null goes on and empties the equipment.
    ZuUIL_PvE_RankingCharacterItem* first = _characterItemList.empty() ? nullptr : _characterItemList.front().Get();
    // The first item's own copy: the one the panel then shows is the one it holds.
    OnClickItem(first, first && !units.empty() ? first->p_bindCharacterInfo() : nullptr);
}

void ZuUIL_PvE_RankingDetail::OnClickItem(ZuUIL_PvE_RankingCharacterItem* item, const LabyrinthCharInfo* unit) {
    // Walking the whole list keeps at most one mark: the pressed item gets it if it holds a unit,
    // and the others lose theirs. A null item clears them all.
    for (const auto& each : _characterItemList)
        if (ZuUIL_PvE_RankingCharacterItem* other = each.Get())
            other->SetSelect(other == item && other->p_bindCharacterInfo() != nullptr);
    SetEquipmentData(unit);
}

void ZuUIL_PvE_RankingDetail::SetEquipmentData(const LabyrinthCharInfo* unit) {
    Init();
    if (!unit) ZuLogger::LogWarning("characterInfo is Null. Set Empty Info");
    for (const auto& [type, slot] : _equipmentItemDic) {
        if (!slot) continue;
        // A type the unit wears nothing of is not found and becomes code 0, which the slot shows
        // as empty.
        const std::int32_t* code = unit ? unit->equipItems.Find(type) : nullptr;
        slot->SetData(code ? *code : 0);
    }
}

// --- the screen ---

const std::vector<std::pair<ZuE_RANK_CATEGORY, const char*>>& ZuUIL_PvE_Ranking::DifficultyButtonInfo() {
    // The name is both the button's object name and the category name from which the toggle makes
    // its label.
    static const std::vector<std::pair<ZuE_RANK_CATEGORY, const char*>> info = {
        {ZuE_RANK_CATEGORY::ALL, "All"},
        {ZuE_RANK_CATEGORY::EASY, "Easy"},
        {ZuE_RANK_CATEGORY::NORMAL, "Normal"},
        {ZuE_RANK_CATEGORY::HARD, "Hard"},
    };
    return info;
}

void ZuUIL_PvE_Ranking::BuildTemplate(pf::SceneObject& root) {
    for (const auto& [category, name] : DifficultyButtonInfo()) {
        // The button gets a label in its chosen and in its unchosen state; the toggle's behaviour
        // is added later, in _OnFirstShow.
        pf::SceneObject* button = RankingMakeChild(root, name);
        RankingWidget<pf::ui::Label>(*RankingMakeChild(*button, "Selected"), "Label");
        RankingWidget<pf::ui::Label>(*RankingMakeChild(*button, "UnSelected"), "Label");
    }
    // The own line uses the list line's template, but stands outside the list and is driven by the
    // Standalone calls.
    ZuUIL_PvE_RankingItem::BuildTemplate(*RankingMakeChild(root, "MyRanking"));
    // The list shows its lines in a window in the middle of the screen, the
    // first line at the window's top, so each shown line lies on the screen.
    pf::SceneObject* view = RankingMakeChild(root, "ScrollView");
    auto* window = view->AddComponent<pf::ui::Panel>();
    window->SetClipping(pf::ui::Clipping::SoftClip);
    window->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, static_cast<float>(ZuUIL_PvE_RankingItem::LINE_WIDTH), 480.0f));
    // The list finds its container when it wakes, so the container comes first.
    auto* grid = RankingWidget<pf::ui::Grid>(*view, "Grid");
    // One column hung from its top edge makes the lines run downwards from the first.
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->pivot = pf::ui::Pivot::Top;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    RankingWidget<pf::ui::Label>(*RankingMakeChild(root, "Button_RankingReward"), "Label");
    RankingWidget<pf::ui::Label>(root, "Label_EmptyList");
    ZuUIL_PvE_RankingDetail::BuildTemplate(*RankingMakeChild(root, "Detail"));
    root.AddComponent<ZuUIL_PvE_Ranking>();
}

void ZuUIL_PvE_Ranking::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _myRanking = RankingFind<ZuUIL_PvE_RankingItem>(self, "MyRanking");
    // No list sets this line up, so the screen has to do it.
    if (_myRanking) _myRanking->StandaloneInit();
    _rankingDetail = RankingFind<ZuUIL_PvE_RankingDetail>(self, "Detail");
    if (_rankingDetail) _rankingDetail->Init();
    _scrollView = RankingFind<ZuUIScrollView>(self, "ScrollView");
    if (ZuUIScrollView* view = _scrollView.Get()) {
        view->p_findAlreadyItem(false);
        // The list makes its rows from this template by name.
        view->SetTemplate(ZuUIL_PvE_RankingItem::TEMPLATE_NAME);
    }
    _emptyObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Label_EmptyList"));
    ZuUIComponent::SetActive(_emptyObject.Get(), false);
    if (auto* label = _emptyObject ? _emptyObject->GetComponent<pf::ui::Label>() : nullptr)
        ZuUIComponent::SetLabel(label, EMPTY_TEXT);
    _rankingRewardObject = pf::Ref<pf::SceneObject>(RankingChild(self, "Button_RankingReward"));
    if (_rankingRewardObject) {
        ZuUIComponent::SetLabel(_rankingRewardObject->transform(), "Label",
                                LocalizationDB::Dynamic("PVE_RANKING_REWARD_POPUP"));
        ZuUIButton::EventClick(_rankingRewardObject.Get(), [this] { OnClickRankingReward(); });
    }
}

void ZuUIL_PvE_Ranking::_OnFirstShow() {
    _firstShown = true;
    // The role may be absent. The buttons are still collected then, but get no label and no tap
    // from here.
    auto* buttons = dw::RoleOf<dw::ExpeditionDifficultyButtons>();
    for (const auto& [category, name] : DifficultyButtonInfo()) {
        pf::SceneObject* button = RankingChild(gameObject(), name);
        if (!button) continue;
        _difficultyButtonDic[category] = pf::Ref<pf::SceneObject>(button);
        // The category is copied into a new capture because C++17 does not let a lambda capture a
        // structured binding directly.
        if (buttons)
            buttons->SetData(*button, name, [this, category = category] { OnClickDifficultyButton(category); });
    }
}

void ZuUIL_PvE_Ranking::_ChangeScene(ZuE_UI_PART /*iPartType*/) {
    // The buttons must be collected before the category is chosen at the end, or the first choice
    // would mark none of them.
    if (!_firstShown) _OnFirstShow();
    // Without a stored selection ChooseEntry takes the next choice as new, whatever was chosen on
    // the last visit.
    _selectInfo.reset();
    _selectId = -1;
    // The cache is emptied before the request below, so a new visit does not start from kept
    // answers.
    ZuPvEStatisticsManager::Instance().ClearCaching();
    ZuUIManager::Instance().SetReservationScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_PvE);
    OnClickDifficultyButton(ZuE_RANK_CATEGORY::ALL);
}

void ZuUIL_PvE_Ranking::_CloseScene() {
    _selectInfo.reset();
    _selectId = -1;
    ZuUIComponent::SetActive(_emptyObject.Get(), false);
}

void ZuUIL_PvE_Ranking::OnClickDifficultyButton(ZuE_RANK_CATEGORY category) {
    // The category is stored before the request, because ChooseEntry reads it when it asks for an
    // entry's detail.
    _selectCategory = category;
    SetData(category);
    auto* buttons = dw::RoleOf<dw::ExpeditionDifficultyButtons>();
    for (const auto& [each, button] : _difficultyButtonDic)
        if (button && buttons) buttons->SetSelect(*button.Get(), each == category);
}

void ZuUIL_PvE_Ranking::SetData(ZuE_RANK_CATEGORY category) {
    // The loading sign shown here is taken away at the end of SetRankingData.
    dw::endpoint::ShowLoading();
    // Rewards are offered only in the view over all categories.
    ZuUIComponent::SetActive(_rankingRewardObject.Get(), category == ZuE_RANK_CATEGORY::ALL);
    // The answer may arrive after the screen is gone; the reference is then empty and the answer
    // is dropped.
    pf::Ref<ZuUIL_PvE_Ranking> self(this);
    ZuPvEStatisticsManager::Instance().RequestLabyrinthRankingInfo(category, [self](const LabyrinthRankingContext& c) {
        if (ZuUIL_PvE_Ranking* screen = self.Get()) screen->SetRankingData(c);
    });
}

void ZuUIL_PvE_Ranking::SetRankingData(const LabyrinthRankingContext& context) {
    _itemInfoList.clear();
    _itemIds.clear();
    ZuUIComponent::SetActive(_emptyObject.Get(), false);
    const auto [list, mine] = context.Deconstruct();
    // The own line comes first because the branch for an empty list chooses it by its new id.
    SetMyRanking(&mine);
    ZuUIScrollView* view = _scrollView.Get();
    // With no lines to choose from, the own line is marked and its detail shown, and the empty
    // text takes the list's place.
    if (list.empty()) {
        if (view) {
            view->Clear(false);
            view->gameObject()->SetActive(false);
        }
        if (_myRanking) _myRanking->StandaloneSelectItem(true);
        ChooseEntry(_myRankingId, _myRankingInfo);
        ZuUIComponent::SetActive(_emptyObject.Get(), true);
    } else {
        // An earlier empty answer may have switched the list off, so it is switched on before it
        // gets its lines.
        if (view) view->gameObject()->SetActive(true);
        for (const LabyrinthRankInfoSimple& line : list) {
            // Ids and lines are added in step, so _itemIds[i] belongs to _itemInfoList[i].
            // OnClickRankingItem relies on this.
            _itemIds.push_back(_nextEntryId++);
            _itemInfoList.push_back(ZuPvERankItemInfo{line, EntryAction(_itemIds.back())});
        }
        if (view) view->SetData(_itemInfoList, true, true);
    }
    dw::endpoint::HideLoading();
}

// The action carries the entry's id, so two lines with equal contents remain different choices.
std::function<void(const LabyrinthRankInfoSimple&)> ZuUIL_PvE_Ranking::EntryAction(std::int64_t entryId) {
    return [this, entryId](const LabyrinthRankInfoSimple& info) { ChooseEntry(entryId, info); };
}

void ZuUIL_PvE_Ranking::SetMyRanking(const LabyrinthRankInfoSimple* info) {
    if (!info) {
        ZuLogger::LogWarning("myRankingInfo is Null. Create Dummy Info");
        _myRankingInfo = LabyrinthRankInfoSimple{};
    } else {
        _myRankingInfo = info->Clone();
    }
    // A new id with each answer makes the own line a new choice even if its contents are the same.
    // After a change of category its detail is therefore requested again for that category.
    _myRankingId = _nextEntryId++;
    if (_myRanking) _myRanking->StandaloneSetData(ZuPvERankItemInfo{_myRankingInfo, EntryAction(_myRankingId)});
}

namespace {
// Compares contents for callers that have a line but no id; a missing unit list equals only
// another missing one.
bool SameRankLine(const LabyrinthRankInfoSimple& a, const LabyrinthRankInfoSimple& b) {
    return a.rank == b.rank && a.nickName == b.nickName && a.score == b.score && a.charList == b.charList;
}
} // namespace

void ZuUIL_PvE_Ranking::OnClickRankingItem(const LabyrinthRankInfoSimple& info) {
    // The own line is tried first, so a player who also appears in the list is taken as the own
    // line. The loop below runs only if this fails and stops at its first match.
    std::int64_t entryId = SameRankLine(info, _myRankingInfo) ? _myRankingId : -1;
    for (std::size_t i = 0; entryId < 0 && i < _itemInfoList.size(); ++i)
        if (SameRankLine(info, _itemInfoList[i].rankInfo)) entryId = _itemIds[i];
    // A line of none of them is a new one.
    ChooseEntry(entryId >= 0 ? entryId : _nextEntryId++, info);
}

void ZuUIL_PvE_Ranking::ChooseEntry(std::int64_t entryId, const LabyrinthRankInfoSimple& info) {
    // Choosing the current entry again does nothing and saves a second detail request.
    if (_selectInfo && _selectId == entryId) return;
    _selectInfo = info;
    _selectId = entryId;
    // The detail is requested by nickname, so a line without one ends here. It already counts as
    // the current selection, and the panel keeps what it shows.
    if (info.nickName.empty()) {
        ZuLogger::LogWarning("nickName is Null or Empty");
        return;
    }
    const bool own = entryId == _myRankingId;
    // The own line and the list share one selection: this marks or unmarks the own line, and the
    // next step clears the list when the own line is chosen.
    if (_myRanking) _myRanking->StandaloneSelectItem(own);
    if (own && _scrollView) _scrollView->DeSelectAllItem(false);
    // Without a place and without a score there is no detail to ask for, so the panel is emptied
    // directly. Rank 0 with a score of 500 still sends the request.
    if (info.rank < 1 && info.score < 1) {
        SetRankingDetailData(std::nullopt);
        return;
    }
    pf::Ref<ZuUIL_PvE_Ranking> self(this);
    ZuPvEStatisticsManager::Instance().RequestLabyrinthRankingDetailInfo(
        info.nickName, _selectCategory, [self](const std::optional<LabyrinthRankDetailContext>& context) {
            if (ZuUIL_PvE_Ranking* screen = self.Get()) screen->SetRankingDetailData(context);
        });
}

void ZuUIL_PvE_Ranking::SetRankingDetailData(const std::optional<LabyrinthRankDetailContext>& context) {
    if (!_rankingDetail) return;
    // A missing answer becomes null, which the panel draws as an empty record.
    _rankingDetail->SetData(context ? &context->rankInfo : nullptr);
}

void ZuUIL_PvE_Ranking::OnClickRankingReward() {
    // The popup gets the player's own line, not the line chosen in the list.
    if (auto* popup = ZuUIPopupManager::Instance().p_pveRankingReward()) popup->SetData(std::any(_myRankingInfo));
}
