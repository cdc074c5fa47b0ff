#pragma once
// How the expedition's item popups find their widgets by name (a missing one
// is none) and build the children their templates need.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "battle/panels/items/Item_Properties.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/records/MapType.h"
#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE::ItemPopupParts {

template <class T>
pf::Ref<T> Part(const pf::SceneObject* at, std::string_view name) {
    return pf::Ref<T>(at ? ZuUIComponent::FindComponent<T>(at->transform(), name, true) : nullptr);
}

inline pf::Ref<pf::SceneObject> Object(const pf::SceneObject* at, std::string_view name) {
    return pf::Ref<pf::SceneObject>(at ? ZuUIComponent::FindChildObject(at->transform(), name) : nullptr);
}

inline std::string Text(std::string_view key) { return LocalizationDB::Dynamic(key); }

inline pf::SceneObject* Child(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

inline void Label(pf::SceneObject& parent, const char* name) { Child(parent, name)->AddComponent<pf::ui::Label>(); }

inline pf::SceneObject* Button(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* button = Child(parent, name);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(60.0f, 60.0f, 0.0f));
    return button;
}

// Rounded down to whole points; not a number counts as none.
inline int WholePoints(float value) { return std::isfinite(value) ? static_cast<int>(std::floor(value)) : 0; }

// The stat rows of an item row: emptied, then its own stats.
inline void ShowProperties(Item_Properties* rows, const ItemData& row) {
    if (!rows) return;
    rows->ResetProperty();
    rows->UpdateProperty(&row.properties);
}

// The stat rows of a held item: the row's stats, then its attack bonus (an
// evolving item's grows with the level; any other adds its expedition skill's
// bonus) and its defence bonus.
inline void ShowProperties(Item_Properties* rows, const ItemData& row, Duskwarden::Model::FieldItem& item) {
    if (!rows) return;
    using Ability = Duskwarden::Model::ItemBaseAbility;
    ShowProperties(rows, row);
    if (row.itemSubType() == Duskwarden::Model::ItemSubType::EVOLUTION) {
        rows->AddProperty(WholePoints(item.offenceAdd), Ability::ITEM_AP_GROWING_BY_CHR_LV);
    } else {
        const float skillBonus = static_cast<float>(item.p_pveItemSkillData().offenceAdd);
        rows->AddProperty(WholePoints(item.offenceAdd + skillBonus), Ability::ITEM_AP);
    }
    if (const int defence = WholePoints(item.defenceAdd); defence != 0) rows->AddProperty(defence, Ability::ITEM_DP);
}

// The item's skill text: its specialty, then the skill's added description on the next line.
inline std::string SkillDescText(const ItemData& item) {
    const std::string specialty = item.GetItemSpecialtyDesc(true);
    return pf::Format(specialty.empty() ? "{0}{1}" : "{0}\n{1}", specialty, item.GetItemSkillDescAdd(true));
}

// Where the item is found: the fields named (and random places, when it is placed at random) in the
// appearance line — "also appears" for two or more when `alsoForSeveral` —, then whether only crafting makes it.
inline std::string FindDetailText(const ItemData& item, std::vector<std::string> names, bool alsoForSeveral) {
    if (item.randomQuantity > 0) names.push_back(Text("무작위위치"));
    std::string text;
    if (!names.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < names.size(); ++i) joined += (i ? ", " : "") + names[i];
        const bool also = alsoForSeveral && names.size() >= 2;
        text = pf::Format(Text(also ? "에도 등장합니다." : "에 등장합니다."), joined);
    }
    if (item.IsHighRankItem(Duskwarden::Model::MapType::EXPEDITION)) {
        if (!text.empty()) text += "\n";
        text += Text("제작으로만 만들 수 있습니다");
    }
    return text;
}

} // namespace Duskwarden::PvE::ItemPopupParts
