#include "features/codex/rooms/ZuUIL_SDRoom_BonusInfoUI.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/rooms/ZuUIL_SDRoom_BonusSums.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::ZuE_CharacterClass;
using BonusType = AvatarBonusData::BonusType;

namespace {

constexpr const char* kTitle = "Label_RoomSettingTitle";

ZuInvenManager* BonusInven() { return ZuPlayerInfo::Get().p_invenManager.get(); }

// The bonus goods of one kind of an owned avatar; none without its rows.
std::vector<Duskwarden::Model::Goods> BonusGoodsOf(const InvenGoods& avatar, BonusType kind) {
    const AvatarBonusDB* bonuses = GameDB::avatarBonus();
    const ProductDB* products = GameDB::product();
    const AvatarBonusData* row = bonuses && products ? bonuses->FindByInvenGoods(&avatar, *products) : nullptr;
    return row ? row->GetBonusGoods(kind) : std::vector<Duskwarden::Model::Goods>{};
}

std::string Percent(float value) { return pf::Format(pf::Culture::Current(), "{0:P0}", value); }

// The table's own title: a direct child of the table's object.
void SetTitle(pf::Transform* tableObject, const char* key) {
    if (pf::SceneObject* title = ZuObjectFinder::FindChild(tableObject, kTitle))
        ZuUIComponent::SetLabel(title->GetComponent<pf::ui::Label>(), LocalizationDB::Dynamic(key));
}

template <class Row>
Row* RowOn(pf::Transform* child) {
    pf::SceneObject* object = child ? child->gameObject() : nullptr;
    if (!object) return nullptr;
    Row* row = object->GetComponent<Row>();
    if (!row) row = object->AddComponent<Row>();
    row->Initialize();
    return row;
}

void Reposition(const pf::Ref<pf::ui::Table>& table) {
    if (pf::ui::Table* t = table.Get()) t->Reposition();
}

} // namespace

// ---------------------------------------------------------------- rows

void ZuUIL_SDRoom_BonusInfoUI::TableItemUI::Initialize() {
    sprite_IndexBG = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_IndexBG", true));
    label_Title = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Title", true));
    label_Value = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Value", true));
}

void ZuUIL_SDRoom_BonusInfoUI::TableItemUI::SetIndex(int i) {
    index = i;
    SetAlpha(sprite_IndexBG.Get(), i % 2 == 0 ? 0.2f : 0.f);
}

void ZuUIL_SDRoom_BonusInfoUI::TableItemUI::SetTitle(const std::string& text) { SetLabel(label_Title.Get(), text); }

void ZuUIL_SDRoom_BonusInfoUI::TableItemUI::SetValue(const std::string& text) { SetLabel(label_Value.Get(), text); }

void ZuUIL_SDRoom_BonusInfoUI::ProductionUnitTableItemUI::Initialize() {
    TableItemUI::Initialize();
    texture_AvatarIcon = pf::Ref<pf::ui::TextureWidget>(gameObject()->GetComponentInChildren<pf::ui::TextureWidget>(true));
}

void ZuUIL_SDRoom_BonusInfoUI::ProductionUnitTableItemUI::SetAvatarIcon(std::int32_t characterClass) {
    const CharacterDB* characters = GameDB::character();
    SetTexture(texture_AvatarIcon.Get(), characters ? characters->GetDefaultEventStateTexture(characterClass) : nullptr,
               false);
}

// ---------------------------------------------------------------- in-match bonuses

void ZuUIL_SDRoom_BonusInfoUI::InagmeBonusTableUI::Initialize() {
    SetTitle(transform(), "AVATAR_ROOM_SETTING_PANEL_LABEL_01");
    table = pf::Ref<pf::ui::Table>(gameObject()->GetComponentInChildren<pf::ui::Table>(true));
    uiItems.clear();
    if (!table) return;
    pf::Transform* rows = table->transform();
    for (int i = 0; i < rows->ChildCount(); ++i) {
        TableItemUI* row = RowOn<TableItemUI>(rows->GetChild(i));
        if (!row) continue;
        row->SetIndex(i);
        row->SetTitle(LocalizationDB::Dynamic(pf::Format("AVATAR_ROOM_SETTING_PANEL_LABEL_01_{0}", i + 1)));
        uiItems.emplace_back(row);
    }
}

void ZuUIL_SDRoom_BonusInfoUI::InagmeBonusTableUI::UpdateItems(const std::vector<InvenGoods>& avatarsInLab) {
    std::vector<Duskwarden::Model::Goods> entries;
    for (const InvenGoods& avatar : avatarsInLab)
        for (auto& goods : BonusGoodsOf(avatar, BonusType::BATTLE_ASSET_BONUS)) entries.push_back(std::move(goods));
    if (ZuInvenManager* inven = BonusInven())
        for (const InvenGoods& avatar : inven->GetInvenGoodsList(GoodsType::AVATAR))
            for (auto& goods : BonusGoodsOf(avatar, BonusType::DAILY_SUPPLY_BONUS)) entries.push_back(std::move(goods));

    constexpr std::string_view kRowFragments[] = {"GOLD", "VORNPOINT", "CHARACTER_EXP"};
    for (std::size_t row = 0; row < std::size(kRowFragments); ++row) {
        float sum = 0.f;
        for (const auto& goods : entries)
            if (goods.subType().find(kRowFragments[row]) != std::string::npos)
                sum += ZuUIL_SDRoom_BonusSums::BoosterShare(goods);
        if (row < uiItems.size() && uiItems[row]) uiItems[row]->SetValue(Percent(sum));
    }
    const auto boxes = std::count_if(entries.begin(), entries.end(), [](const auto& goods) {
        return goods.subType().find("ALL_BASIC_BOX") != std::string::npos;
    });
    if (uiItems.size() > 3 && uiItems[3])
        uiItems[3]->SetValue(LocalizationDB::StringFormat("{0}개", std::to_string(boxes)));
    Reposition(table);
}

// ---------------------------------------------------------------- production time

void ZuUIL_SDRoom_BonusInfoUI::ProductionTimeTableUI::Initialize() {
    SetTitle(transform(), "AVATAR_ROOM_SETTING_PANEL_LABEL_02");
    table = pf::Ref<pf::ui::Table>(gameObject()->GetComponentInChildren<pf::ui::Table>(true));
    uiItems.clear();
    if (!table) return;
    pf::Transform* rows = table->transform();
    const std::string labName = LocalizationDB::Dynamic("AVATAR_ROOM_PANEL_TITLE_01");
    for (int i = 0; i < rows->ChildCount(); ++i) {
        TableItemUI* row = RowOn<TableItemUI>(rows->GetChild(i));
        if (!row) continue;
        row->SetIndex(i);
        row->SetTitle(pf::Format("{0} {1}", labName, i + 1));
        uiItems.emplace_back(row);
    }
}

void ZuUIL_SDRoom_BonusInfoUI::ProductionTimeTableUI::UpdateItems() {
    ZuInvenManager* inven = BonusInven();
    const std::vector<LabGoods> labs = inven ? inven->GetProductionLabs() : std::vector<LabGoods>{};
    if (labs.size() > uiItems.size()) ZuLogger::LogException(pf::IndexOutOfRangeException(INDEX_ERROR));
    for (std::size_t i = 0; i < uiItems.size(); ++i) {
        TableItemUI* row = uiItems[i].Get();
        if (!row) continue;
        if (i < labs.size()) {
            const float share =
                ZuUIL_SDRoom_BonusSums::PlacedAvatarsTimeShare(labs[i].GetComponents(GoodsType::AVATAR));
            row->SetValue(Percent(share));
        }
        row->SetActive(i < labs.size());
    }
    Reposition(table);
}

// ---------------------------------------------------------------- production units

void ZuUIL_SDRoom_BonusInfoUI::ProductionUnitTableUI::Initialize() {
    SetTitle(transform(), "AVATAR_ROOM_SETTING_PANEL_LABEL_03");
    table = pf::Ref<pf::ui::Table>(gameObject()->GetComponentInChildren<pf::ui::Table>(true));
    uiItems.clear();
    if (!table || table->transform()->ChildCount() == 0) return;
    if (ProductionUnitTableItemUI* row = RowOn<ProductionUnitTableItemUI>(table->transform()->GetChild(0))) {
        row->SetIndex(0);
        uiItems.emplace_back(row);
    }
}

void ZuUIL_SDRoom_BonusInfoUI::ProductionUnitTableUI::AddItem() {
    if (uiItems.empty() || !uiItems.front() || !table) return;
    pf::SceneObject* copy = pf::Instantiate(uiItems.front()->gameObject(), table->gameObject());
    auto* row = copy ? copy->GetComponent<ProductionUnitTableItemUI>() : nullptr;
    if (!row) return;
    row->Initialize();
    row->SetIndex(static_cast<int>(uiItems.size()));
    uiItems.emplace_back(row);
}

void ZuUIL_SDRoom_BonusInfoUI::ProductionUnitTableUI::UpdateItems() {
    std::vector<std::pair<std::int32_t, int>> counts; // class, avatars; in order of first appearance
    if (ZuInvenManager* inven = BonusInven())
        for (const InvenGoods& avatar : inven->GetAvatarsInProductionLab()) {
            const std::int32_t characterClass = AvatarCharacterClass(avatar.subType());
            if (characterClass == 0) continue;
            auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == characterClass; });
            if (found == counts.end()) counts.emplace_back(characterClass, 1);
            else ++found->second;
        }
    while (uiItems.size() < counts.size()) {
        const std::size_t before = uiItems.size();
        AddItem();
        if (uiItems.size() == before) break;
    }
    const CharacterDB* characters = GameDB::character();
    for (std::size_t i = 0; i < uiItems.size(); ++i) {
        ProductionUnitTableItemUI* row = uiItems[i].Get();
        if (!row) continue;
        if (i < counts.size()) {
            const auto [characterClass, avatars] = counts[i];
            row->SetAvatarIcon(characterClass);
            row->SetTitle(characters ? characters->GetCharacterName(characterClass) : std::string());
            row->SetValue(pf::Format("{0}%", avatars * 2));
        }
        row->SetActive(i < counts.size());
    }
    Reposition(table);
}

std::int32_t ZuUIL_SDRoom_BonusInfoUI::AvatarCharacterClass(const std::string& avatarSubType) {
    const std::size_t first = avatarSubType.find('_');
    if (first == std::string::npos) return 0;
    const std::size_t end = avatarSubType.find('_', first + 1);
    std::string name = avatarSubType.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto characterClass = PfEnumTable(ZuE_CharacterClass{}).FindName(pf::ToTitleCase(name));
    return characterClass ? static_cast<std::int32_t>(*characterClass) : 0;
}

// ---------------------------------------------------------------- the panel

void ZuUIL_SDRoom_BonusInfoUI::Initialize() {
    pf::SceneObject* go = gameObject();
    auto attach = [go](const char* name, auto& slot) {
        using Table = std::remove_reference_t<decltype(*slot.Get())>;
        pf::SceneObject* object = ZuObjectFinder::FindChild(go, name);
        if (!object) return;
        Table* component = object->GetComponent<Table>();
        if (!component) component = object->AddComponent<Table>();
        component->Initialize();
        slot = pf::Ref<Table>(component);
    };
    attach("IngameBonusTableUI", uiIngameBonusTable);
    attach("ProductionTimeTableUI", uiProductionTimeTable);
    attach("ProductionUnitTableUI", uiProductionUnitTable);
    if (pf::SceneObject* outer = ZuObjectFinder::FindChild(transform(), "Table"))
        table = pf::Ref<pf::ui::Table>(outer->GetComponent<pf::ui::Table>());
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (pf::SceneObject* title = ZuObjectFinder::FindChild(transform(), kTitle))
        SetLabel(title->GetComponent<pf::ui::Label>(),
                 LocalizationDB::StringFormat("AVATAR_ROOM_SETTING_PANEL_TITLE_01", user ? user->nickname : std::string()));
}

void ZuUIL_SDRoom_BonusInfoUI::UpdateInfo(const std::vector<InvenGoods>& avatarsInLab) {
    if (auto* inMatch = uiIngameBonusTable.Get()) inMatch->UpdateItems(avatarsInLab);
    if (auto* time = uiProductionTimeTable.Get()) time->UpdateItems();
    if (auto* units = uiProductionUnitTable.Get()) units->UpdateItems();
    Reposition(table);
}

void ZuUIL_SDRoom_BonusInfoUI::Show() { SetActive(true); }

void ZuUIL_SDRoom_BonusInfoUI::Hide() { SetActive(false); }

void ZuUIL_SDRoom_BonusInfoUI::BuildTemplate(pf::SceneObject& root, int timeRows) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(root, kTitle, 0, 300, 30);
    pf::SceneObject* outer = Place(root, "Table", 0, 0);
    outer->AddComponent<pf::ui::Table>();
    auto addTable = [outer](const char* name, int rows, bool withIcon) {
        pf::SceneObject* part = Place(*outer, name, 0, 0);
        Caption(*part, kTitle, 0, 0, 30);
        pf::SceneObject* inner = Place(*part, "Table", 0, 0);
        inner->AddComponent<pf::ui::Table>();
        for (int i = 0; i < rows; ++i) {
            pf::SceneObject* row = Place(*inner, pf::Format("Row_{0}", i).c_str(), 0, 0);
            Place(*row, "Sprite_IndexBG", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(30);
            if (withIcon) Place(*row, "Texture_AvatarIcon", -120, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(31);
            Caption(*row, "Label_Title", -60, 0, 31);
            Caption(*row, "Label_Value", 120, 0, 31);
        }
    };
    addTable("IngameBonusTableUI", 4, false);
    addTable("ProductionTimeTableUI", timeRows, false);
    addTable("ProductionUnitTableUI", 1, true);
    root.AddComponent<ZuUIL_SDRoom_BonusInfoUI>();
}
