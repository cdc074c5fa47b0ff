/*
 * Offers the weapons and protectors of the bag as a list and casts the bound skill with the chosen
 * one. OnInit writes the skill's texts and hooks the confirm button; SetData then turns the
 * fitting bag items into entries for the scroll view. A tapped row comes back through its entry's
 * callback to OnClickItem, which remembers it and enables the button. Confirming looks the item up
 * again by code, stores its category, sends the request and closes. OnInit has to run before
 * SetData, which takes an inactive panel as the sign that OnInit refused the skill.
 */
#include "battle/panels/ConsecrationSubPanel.h"

#include <cmath>
#include <string>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/session/skills/CharacterSkillContext_Special.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::Inventory;
using Duskwarden::Model::ItemBaseAbilityExtension;
using Duskwarden::Model::TopItemType;

namespace {

constexpr const char* kRowTemplate = "ConsecrationSubPanelItem";

PlayerContext* Player() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// Null when the session, its player or the player's inventory is absent; SetData and the confirm
// both treat that as having no items.
Inventory* Bag() {
    PlayerContext* player = Player();
    return player ? player->inventory.get() : nullptr;
}

void SetText(pf::SceneObject* under, const char* name, const std::string& text) {
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(under, name, false)) label->SetText(text);
}

// The blessing's name and extra description under its holder; empty texts
// without a skill row.
void DescribeSkill(pf::SceneObject* self, const char* holderName, int skillId) {
    // The search starts at the holder because the panel and both holders own a label named
    // "Label_SkillDesc"; from the panel the name would be ambiguous.
    pf::SceneObject* holder = ZuObjectFinder::FindChild(self, holderName);
    if (!holder) return;
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillId) : nullptr;
    SetText(holder, "Label_SkillName", row ? row->GetName(false) : std::string());
    SetText(holder, "Label_SkillDesc", row ? row->GetDescAdd(false) : std::string());
}

bool Consecrable(const ItemData& row) {
    const TopItemType top = row.GetTopCategory();
    return top == TopItemType::WEAPON || top == TopItemType::PROTECTOR;
}

} // namespace

// ------------------------------------------------------------------ the row

void ConsecrationSubPanelItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    root.AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>();
    root.AddComponent<ZuUIButton>();
    TextureChild(root, "Texture");
    LabelChild(root, "Name");
    LabelChild(root, "Point");
    SpriteChild(root, "Selected");
    root.AddComponent<ConsecrationSubPanelItem>();
}

// The copy constructor passes on just the base part, so a cloned row starts with empty references
// and finds its own children here.
void ConsecrationSubPanelItem::_Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Texture", _texture, false);
    ZuObjectFinder::FindComponent(self, "Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(self, "Point", _pointLabel, false);
    _selectedObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Selected"));
    ZuUIButton::EventClick(self, [this] {
        // The panel may rebind this row from inside the call.
        if (auto onClick = _onClick) onClick(this);
    });
}

void ConsecrationSubPanelItem::SetData(const std::any& data) {
    const auto* info = std::any_cast<ConsecrationSubPanelItemInfo>(&data);
    if (!info || !info->itemData) return;
    const ItemData& row = *info->itemData;
    if (_texture) _texture->SetMainTexture(row.GetIconTexture());
    if (_nameLabel) _nameLabel->SetText(row.GetItemColorName());
    if (_pointLabel) {
        // Just the first base stat is shown, rounded down: 12.7 is written as 12, and -0.5 as -1.
        // Without stats the empty text still goes to the label, clearing what a reused row showed
        // before.
        std::string point;
        if (!row.properties.empty()) {
            const ItemBaseStat& stat = row.properties.front();
            point = pf::Format("{0} {1}", ItemBaseAbilityExtension::GetPropertyName(stat.baseAbility),
                               static_cast<int>(std::floor(stat.value)));
        }
        _pointLabel->SetText(point);
    }
    // The code is kept rather than the entry, so the confirm can look the item up afresh in the
    // bag.
    _bindItemCode = row.code;
    SetSelected(info->isSelected);
    _onClick = info->onClick;
}

void ConsecrationSubPanelItem::SetSelected(bool selected) {
    if (_selectedObject) _selectedObject->SetActive(selected);
}

// The mark's own active flag is the state, with no separate bool beside it; a row without a mark
// never counts as selected.
bool ConsecrationSubPanelItem::IsSelected() const { return _selectedObject && _selectedObject->ActiveSelf(); }

// ---------------------------------------------------------------- the panel

void ConsecrationSubPanel::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    for (const char* name : {"Label_ItemTitle", "Label_DescTiltle", "Label_SkillDesc"}) LabelChild(root, name);
    for (const char* holder : {"Skill_01", "Skill_02"}) {
        pf::SceneObject* skill = pf::CreateChild(root, holder, pf::TemplateRoot::UI);
        LabelChild(*skill, "Label_SkillName");
        LabelChild(*skill, "Label_SkillDesc");
    }
    pf::SceneObject* view = pf::CreateChild(root, "ScrollView", pf::TemplateRoot::UI);
    pf::CreateChild(*view, "Grid", pf::TemplateRoot::UI)->AddComponent<pf::ui::Grid>();
    view->AddComponent<ZuUIScrollView>();
    ButtonChild(root, "ConfirmButton");
    root.AddComponent<ConsecrationSubPanel>();
    // Starts hidden. SetData returns early on an inactive panel, so the panel has to be activated
    // before SetData runs.
    root.SetActive(false);
}

void ConsecrationSubPanel::OnInit() {
    // A null context and one of another type both fail the cast, and the panel closes before any
    // text is written.
    auto* context = dynamic_cast<CharacterSkillContext_UseItem*>(bindSkillContext());
    if (!context) {
        close();
        return;
    }
    pf::SceneObject* self = gameObject();
    SetText(self, "Label_ItemTitle", context->GetSubHeading(1));
    SetText(self, "Label_DescTiltle", context->GetSubHeading(2));
    // The frame hides this skill's tooltip: the text is shown here.
    SetText(self, "Label_SkillDesc", context->GetPanelTooltip());
    // EventClick hands back the button's object, or null when there is none; then _confirmButton
    // stays empty and the later Enable calls are skipped.
    if (pf::SceneObject* confirm = ZuUIButton::EventClick(self, "ConfirmButton", [this] { OnClickConfirmButton(); })) {
        _confirmButton = pf::Ref<ZuUIButton>(confirm->GetComponent<ZuUIButton>());
        if (auto* caption = confirm->GetComponentInChildren<pf::ui::Label>(true))
            caption->SetText(context->GetPanelButton());
    }
    DescribeSkill(self, "Skill_01", kBlessOfFather);
    DescribeSkill(self, "Skill_02", kBlessOfSpirit);
    if (ZuObjectFinder::FindComponent(self, "ScrollView", _scrollView, false)) {
        _scrollView->p_findAlreadyItem(false);
        _scrollView->SetTemplate(kRowTemplate);
    }
}

void ConsecrationSubPanel::SetData() {
    FieldSkillSubPanel::SetData();
    // List and selection are dropped before the early returns below, so a refused showing keeps no
    // row from an earlier one.
    _infoList.clear();
    _selectItem = {};
    // Closed by OnInit: the skill offers no item choice.
    if (!gameObject()->ActiveSelf()) return;
    Ingame* session = Ingame::inst();
    if (!session || !session->game || session->game->gameStatus != GameContext::IngameStatus::Idle) {
        close();
        return;
    }
    const ItemDB* items = GameDB::item();
    if (Inventory* bag = Bag(); bag && items) {
        for (const FieldItem* fieldItem : bag->GetAllItems()) {
            const ItemData* row = nullptr;
            // A bag item whose code has no table row is passed over, so the row pointer in an
            // entry is never null. The entry borrows that pointer and does not own the row.
            if (!items->TryFind(fieldItem->item, row) || !row || !Consecrable(*row)) continue;
            _infoList.push_back({row, false, [this](ConsecrationSubPanelItem* tapped) { OnClickItem(tapped); }});
        }
    }
    if (_scrollView) _scrollView->SetData(_infoList, true, false);
    if (_confirmButton) _confirmButton->Enable(false);
}

void ConsecrationSubPanel::OnClickItem(ConsecrationSubPanelItem* row) {
    if (!row) return;
    // The old mark goes off before the new one comes on: tapping the selected row again leaves it
    // selected, where the reverse order would clear it.
    if (ConsecrationSubPanelItem* previous = _selectItem.Get()) previous->SetSelected(false);
    _selectItem = pf::Ref<ConsecrationSubPanelItem>(row);
    row->SetSelected(true);
    if (_confirmButton) _confirmButton->Enable(true);
}

void ConsecrationSubPanel::OnClickConfirmButton() {
    ConsecrationSubPanelItem* row = _selectItem.Get();
    if (!row) return;
    const int itemCode = row->GetItemCode();
    Inventory* bag = Bag();
    const FieldItem* fieldItem = bag ? bag->Find(itemCode) : nullptr;
    const ItemDB* items = GameDB::item();
    const ItemData* itemRow = nullptr;
    // A missing bag, bag item, item table or table row all end here. For code 4012 the log reads
    // "fieldItem is Null || itemCode = 4012"; SetData then drops the selection and, in the idle
    // state, disables the button until another row is tapped.
    if (!fieldItem || !items || !items->TryFind(itemCode, itemRow) || !itemRow) {
        ZuLogger::LogError(pf::Format("{0} is Null || {1} = {2}", "fieldItem", "itemCode", itemCode));
        SetData();
        return;
    }
    const int skill = static_cast<int>(GetBindSkill());
    // The category is stored before the request goes out, so it is in place when the cast effect
    // reads it back.
    if (FieldSkillPanel* host = FieldSkillPanel::inst())
        host->AddOptionParam(skill, static_cast<int>(itemRow->GetTopCategory()));
    if (Ingame_Socket* facade = Ingame_Socket::instance())
        facade->SelectUseItemForSkill(0, skill, fieldItem->fieldItemCode, nullptr);
    close();
}
