/*
 * Lays out an item's stats as rows of name and value and appends bonuses to them. UpdateProperty
 * pairs rows and stats by index, hides the rows with nothing to show and keeps a pointer to the
 * stats. AddProperty searches those stats for the ability and passes the bonus to the row of the
 * same index. UpdateProperty therefore has to run first, and the vector given to it must stay
 * alive and unchanged for as long as bonuses are added.
 */
#include "battle/panels/items/Item_Properties.h"

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "data/model/ItemBaseStat.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"

using Duskwarden::Model::ItemBaseAbility;

namespace {

bool InExpeditionScene() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::PvE); }

pf::ui::Label* PropertiesLabel(pf::SceneObject& parent, const char* name) {
    auto* label = pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
    return label;
}

} // namespace

// --- one row ---

void Item_PropertyItem::UpdateLabel(const std::string& name, const std::string& value) {
    gameObject()->SetActive(true);
    pf::ui::Label* nameLabel = prop_nameLabel.Get();
    pf::ui::Label* value_ = valueLabel.Get();
    // The bare value is kept apart from the label's text, so AddLogic always starts from it and a
    // second bonus replaces the first instead of being appended to it.
    temp_value = value;
    if (!nameLabel || !value_) return;
    if (horizontal_size < 1) horizontal_size = MAX_SIZE;
    // Measured at the name's own size first, so a row that fits is never squeezed.
    nameLabel->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
    nameLabel->SetText(name);
    value_->SetText(value);
    // With a row of 332, a name of 300 and a value of 50 need 354 with the gap. The name is cut to
    // 332 - 50 - 4 = 278, the value starts at 282 and ends exactly at 332.
    if (horizontal_size < nameLabel->Width() + value_->Width() + GAP) {
        const int height = nameLabel->Height();
        nameLabel->SetOverflow(pf::ui::LabelOverflow::ShrinkContent);
        nameLabel->SetDimensions(horizontal_size - value_->Width() - GAP, height);
    }
    pf::Transform* at = value_->gameObject()->transform();
    pf::Vector3 position = at->LocalPosition();
    // The name's width is read again here because the squeeze above may have changed it.
    position.x = static_cast<float>(nameLabel->Width() + GAP);
    at->SetLocalPosition(position);
}

void Item_PropertyItem::AddPoint(int point) { AddLogic(point, "{0}[FFFFFF] ({1})[-]"); }

void Item_PropertyItem::AddLogic(int point, const std::string& format) {
    // A negative number brings its own minus sign, so only the green form adds one. A value of
    // "30" with point 5 shows as 30 (+5), the brackets in white.
    const std::string bonus = point >= 0 ? pf::Format("[54CA58]+{0}[-]", point) : pf::Format("[F22613]{0}[-]", point);
    if (pf::ui::Label* value = valueLabel.Get()) value->SetText(pf::Format(format, temp_value, bonus));
}

void Item_PropertyItem::Disable() { gameObject()->SetActive(false); }

// --- the list ---

Item_Properties& Item_Properties::Build(pf::SceneObject& root, int rows) {
    auto* list = root.AddComponent<Item_Properties>();
    for (int i = 0; i < rows; ++i) {
        pf::SceneObject* row = pf::CreateChild(root, pf::Format("Property_{0:00}", i + 1), pf::TemplateRoot::UI);
        auto* item = row->AddComponent<Item_PropertyItem>();
        item->prop_nameLabel = PropertiesLabel(*row, "Label_Name");
        item->valueLabel = PropertiesLabel(*row, "Label_Value");
        list->items.emplace_back(item);
    }
    return *list;
}

// Going through UpdateLabel also reactivates hidden rows and empties their kept values, while the
// stats pointer stays as it was.
void Item_Properties::ResetProperty() {
    for (const auto& row : items)
        if (Item_PropertyItem* item = row.Get()) item->UpdateLabel({}, {});
}

void Item_Properties::UpdateProperty(const std::vector<ItemBaseStat>* stats) {
    if (!stats) return;
    properties = stats;
    const bool expedition = InExpeditionScene();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item_PropertyItem* row = items[i].Get();
        if (!row) continue;
        // Five rows with three stats hide the last two; stats beyond the last row are not shown at
        // all.
        if (i >= stats->size()) {
            row->Disable();
            continue;
        }
        const ItemBaseStat& stat = (*stats)[i];
        const auto label = stat.GetItemOptionLable();
        if (!label) {
            ZuLogger::LogError("ItemOptionData is NULL!");
            row->Disable();
            continue;
        }
        if (expedition && !UseableProperty_PvE(stat.baseAbility)) {
            // The row is hidden in place instead of being given the next stat, since AddProperty
            // relies on equal indexes.
            row->Disable();
            continue;
        }
        row->UpdateLabel(label->first, label->second);
    }
}

void Item_Properties::AddProperty(int point, ItemBaseAbility ability) {
    if (point == 0) return;
    if (InExpeditionScene() && !UseableProperty_PvE(ability)) return;
    if (ability != ItemBaseAbility::ITEM_AP && ability != ItemBaseAbility::ITEM_DP) return;
    if (!properties) return;
    for (std::size_t i = 0; i < properties->size(); ++i) {
        if ((*properties)[i].baseAbility != ability) continue;
        // The matching stat may lie beyond the last row, and its bonus is then dropped. AddPoint
        // changes text only, so a row hidden by UpdateProperty stays hidden.
        if (i < items.size())
            if (Item_PropertyItem* row = items[i].Get()) row->AddPoint(point);
        return;
    }
}

// Attack, defence, the two recovery stats and the material grades are always shown; any other
// ability is left to the general check of ItemBaseStat.
bool Item_Properties::UseableProperty_PvE(ItemBaseAbility ability) {
    switch (ability) {
    case ItemBaseAbility::ITEM_AP:
    case ItemBaseAbility::ITEM_DP:
    case ItemBaseAbility::ITEM_HPRCVRY:
    case ItemBaseAbility::ITEM_SPRCVRY:
    case ItemBaseAbility::MATERIAL_COMMON:
    case ItemBaseAbility::MATERIAL_UNCOMMON:
    case ItemBaseAbility::MATERIAL_RARE:
    case ItemBaseAbility::MATERIAL_EPIC:
    case ItemBaseAbility::MATERIAL_LEGEND: return true;
    default: return ItemBaseStat::CheckUseAbillity(ability);
    }
}
