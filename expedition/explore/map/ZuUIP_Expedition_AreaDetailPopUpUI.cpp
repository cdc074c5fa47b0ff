/*
 * Shows what can be found in an area: a popup with one row per item type, each holding one row per
 * item, and a bonus mark on both. Show picks the drops, sorts them into buckets by AreaItemTypeOf
 * and hands them to the SetItems routine, which fills the category rows; each of those fills its
 * item rows in its own CoSet routine. Rows are made when needed, then reused or hidden, not
 * destroyed. Opening the popup switches the input context to the area detail and closing it resets
 * the context, so the two calls belong together.
 */
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberFormat.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponentManager.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// ItemType codes of the MISC top category that the popup tells apart.
constexpr std::int32_t kAreaDetailEnhancement = 9;
constexpr std::int32_t kAreaDetailAmmo = 10;
constexpr std::int32_t kAreaDetailMaterial = 13;
constexpr std::int32_t kAreaDetailSpecial = 14;

// With reset the controller picks the context again from the screens that are up, which may take
// until the preparation screen has answered; without it the area detail context is set at once.
// Without a run, or with a controller of another type, nothing happens.
void AreaDetailSetCommandState(bool reset) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    auto* commands = run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
    if (!commands) return;
    if (reset)
        commands->ResetState();
    else
        commands->ChangeState(
            static_cast<ZuE_PVE_COMMAND_STATE>(ZuUIP_Expedition_AreaDetailPopUpUI::COMMAND_STATE_AREA_DETAIL));
}

pf::ui::Label* AreaDetailLabel(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name)->AddComponent<pf::ui::Label>();
}

pf::SceneObject* AreaDetailButton(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* button = pf::CreateChild(parent, name);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(80.0f, 80.0f, 0.0f));
    return button;
}

} // namespace

void ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI::BuildTemplate(pf::SceneObject& root) {
    AreaDetailLabel(root, "Label_Name");
    AreaDetailLabel(root, "Label_Desc");
    pf::CreateChild(root, "Texture_Item")->AddComponent<pf::ui::TextureWidget>();
    AreaDetailLabel(*pf::CreateChild(root, "ProbabilityUP"), "Label_Percentage");
    root.AddComponent<ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI>();
}

void ZuUIP_Expedition_AreaDetailPopUp_CategoryUI::BuildTemplate(pf::SceneObject& root) {
    AreaDetailLabel(root, "Label_CategoryItemTitle");
    // A single column, so the item rows stack downwards; the popup's own table does the same with
    // the category rows.
    pf::CreateChild(root, "Table_Category")->AddComponent<pf::ui::Table>()->columns = 1;
    AreaDetailLabel(*pf::CreateChild(root, "ProbabilityUP"), "Label_UP");
    root.AddComponent<ZuUIP_Expedition_AreaDetailPopUp_CategoryUI>();
}

void ZuUIP_Expedition_AreaDetailPopUpUI::BuildTemplate(pf::SceneObject& root) {
    AreaDetailLabel(root, "Label_Title");
    pf::CreateChild(root, "Texture_Background")->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* scroll = pf::CreateChild(root, "ScrollView");
    scroll->AddComponent<pf::ui::ScrollView>();
    pf::CreateChild(*scroll, "Table")->AddComponent<pf::ui::Table>()->columns = 1;
    // The close button's cross, beside which the desktop key hint sits.
    pf::CreateChild(*AreaDetailButton(root, "Button_Close"), "Sprite_Icon")->AddComponent<pf::ui::Sprite>();
    AreaDetailButton(root, "Sprite_Black");
    root.AddComponent<ZuUIP_Expedition_AreaDetailPopUpUI>();
}

float AreaDetailBonusOf(float rate) { return rate > 1.0f ? rate - 1.0f : rate; }

// "P0" is a percentage without decimals: 0.25 reads as 25 percent, with sign and spacing as the
// current culture has them. The clamp caps the text at 100 percent.
std::string AreaDetailBonusText(float bonus) {
    return pf::FormatSingle(std::clamp(bonus, 0.0f, 1.0f), "P0", pf::Culture::Current());
}

// Groups items for display: both kinds of food share one type, and MISC is split by item type
// code, where 9 and 14 count as SPECIAL, 10 and 13 as MISC. Whatever matches nothing gets Count,
// which callers must accept as a valid bucket index.
ZuE_AREA_ITEM_TYPE AreaItemTypeOf(const ItemData& item) {
    using Top = Duskwarden::Model::TopItemType;
    switch (item.GetTopCategory()) {
    case Top::PROTECTOR: return ZuE_AREA_ITEM_TYPE::PROTECTOR;
    case Top::HEALTH_FOOD:
    case Top::STAMINA_FOOD: return ZuE_AREA_ITEM_TYPE::FOOD;
    case Top::WEAPON: return ZuE_AREA_ITEM_TYPE::WEAPON;
    case Top::TRAP: return ZuE_AREA_ITEM_TYPE::TRAP;
    case Top::MISC:
        switch (item.itemTypeCode) {
        case kAreaDetailEnhancement:
        case kAreaDetailSpecial: return ZuE_AREA_ITEM_TYPE::SPECIAL;
        case kAreaDetailAmmo:
        case kAreaDetailMaterial: return ZuE_AREA_ITEM_TYPE::MISC;
        default: return ZuE_AREA_ITEM_TYPE::Count;
        }
    }
    return ZuE_AREA_ITEM_TYPE::Count;
}

// Coarser than the display types: MISC, SPECIAL and TRAP share the MATERIAL rate, so their rows
// show the same bonus.
ZuE_PROBABILITY_CATEGORY ProbabilityCategoryOf(ZuE_AREA_ITEM_TYPE type) {
    switch (type) {
    case ZuE_AREA_ITEM_TYPE::WEAPON: return ZuE_PROBABILITY_CATEGORY::WEAPON;
    case ZuE_AREA_ITEM_TYPE::PROTECTOR: return ZuE_PROBABILITY_CATEGORY::PROTECTOR;
    case ZuE_AREA_ITEM_TYPE::FOOD: return ZuE_PROBABILITY_CATEGORY::FOOD;
    case ZuE_AREA_ITEM_TYPE::MISC:
    case ZuE_AREA_ITEM_TYPE::SPECIAL:
    case ZuE_AREA_ITEM_TYPE::TRAP: return ZuE_PROBABILITY_CATEGORY::MATERIAL;
    case ZuE_AREA_ITEM_TYPE::Count: return ZuE_PROBABILITY_CATEGORY::NONE;
    }
    return ZuE_PROBABILITY_CATEGORY::NONE;
}

// --- bonus mark ---

ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI::ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI(
    pf::SceneObject* root, const char* labelName, bool asArgument)
    : root_(root), asArgument_(asArgument) {
    // Without a root there is nothing to search, and the label reference stays empty.
    if (root)
        label_ = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root->transform(), labelName, true));
}

// Writes the text and decides whether the mark is seen at all: a bonus of 0 or below is clamped to
// 0 and hides the root. A category row wraps the percentage in its localized phrase, an item row
// shows it bare.
void ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI::Set(float bonus) {
    const float shown = std::clamp(bonus, 0.0f, 1.0f);
    const std::string text = AreaDetailBonusText(shown);
    ZuUIComponent::SetLabel(label_.Get(),
                            asArgument_ ? LocalizationDB::StringFormat(ZuUIP_Expedition_AreaDetailPopUp_CategoryUI::RATE_KEY, text)
                                        : text);
    ZuUIComponent::SetActive(root_.Get(), shown > 0.0f);
}

// --- item row ---

void ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI::Initialize() {
    label_Name_ = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Name", true));
    label_Desc_ = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Desc", true));
    texture_Icon_ = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Item", true));
    uiProbability_ = std::make_shared<ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI>(
        FindChildObject(transform(), "ProbabilityUP"), "Label_Percentage", false);
}

// A null item is logged and leaves the row as it was, with its earlier contents and visibility.
void ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI::Set(const ItemData* item, std::int32_t count, float bonus) {
    if (!item) {
        ZuLogger::LogError("ItemData is null.");
        return;
    }
    SetLabel(label_Name_.Get(), item->itemName);
    SetLabel(label_Desc_.Get(), LocalizationDB::StringFormat(COUNT_KEY, count));
    SetTexture(texture_Icon_.Get(), item->GetIconTexture(), false);
    if (uiProbability_) uiProbability_->Set(bonus);
    SetActive(true);
}

// --- category row ---

void ZuUIP_Expedition_AreaDetailPopUp_CategoryUI::Initialize() {
    label_Category_ = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_CategoryItemTitle", true));
    table_Items_ = pf::Ref<pf::ui::Table>(FindComponent<pf::ui::Table>(transform(), "Table_Category", true));
    uiProbability_ = std::make_shared<ZuUIP_Expedition_AreaDetailPopUp_ProbabilityUI>(
        FindChildObject(transform(), "ProbabilityUP"), "Label_UP", true);
}

// A null bucket changes nothing. The bucket only has to live through this call, as CoSet takes a
// copy.
void ZuUIP_Expedition_AreaDetailPopUp_CategoryUI::Set(ZuE_AREA_ITEM_TYPE category, const ZuAreaDetailBucket* bucket,
                                                       float bonus) {
    if (!bucket) return;
    // The text key is the prefix plus the enum value's name, so renaming a value of
    // ZuE_AREA_ITEM_TYPE also changes the key looked up.
    SetLabel(label_Category_.Get(),
             LocalizationDB::StringFormat(std::string(TITLE_PREFIX) + PfEnumTable(category).ToString(category)));
    if (uiProbability_) uiProbability_->Set(bonus);
    // An earlier fill may still be waiting for its frame; it is stopped so that one routine at a
    // time works on the rows.
    if (setRoutine_) StopRoutine(setRoutine_);
    setRoutine_ = StartRoutine(CoSet(*bucket, bonus), "CoSet");
}

// Taken by value because the routine outlives the call that started it. The copy still holds plain
// pointers to the item data, which must stay valid until the rows are written.
pf::Routine ZuUIP_Expedition_AreaDetailPopUp_CategoryUI::CoSet(ZuAreaDetailBucket bucket, float bonus) {
    pf::SceneObject* parent = table_Items_ ? table_Items_->gameObject() : gameObject();
    // Only the shortfall is made: with 3 rows and 5 items 2 are added, and a later bucket of 2
    // items hides the other 3.
    while (uiItems_.size() < bucket.size()) {
        auto* row = ZuUIComponentManager::AttatchUI<ZuUIP_Expedition_AreaDetailPopUp_Category_ItemUI>(
            parent, ITEM_TEMPLATE, true);
        // Ends the loop, which could otherwise spin forever on a template that cannot be made;
        // items beyond the rows that exist are then left out.
        if (!row) break;
        // Set writes through references that Initialize binds, so this has to come first.
        row->Initialize();
        row->SetActive(true);
        uiItems_.emplace_back(row);
    }
    std::size_t index = 0;
    for (const auto& [item, count] : bucket) {
        if (index >= uiItems_.size()) break;
        if (auto* row = uiItems_[index].Get()) {
            row->SetActive(true);
            row->Set(item, count, bonus);
        }
        ++index;
    }
    for (; index < uiItems_.size(); ++index)
        if (auto* row = uiItems_[index].Get()) row->SetActive(false);
    // The table is laid out one frame after the rows were shown and hidden.
    co_await pf::NextFrame{};
    if (pf::ui::Table* table = table_Items_.Get()) table->Reposition();
    // Clears the handle so the next Set does not try to stop a routine that has finished.
    setRoutine_ = {};
}

// --- popup ---

void ZuUIP_Expedition_AreaDetailPopUpUI::Initialize() {
    label_Area_ = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Title", true));
    texture_Field_ =
        pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Background", true));
    scrollView_ = pf::Ref<pf::ui::ScrollView>(FindComponent<pf::ui::ScrollView>(transform(), "ScrollView", true));
    table_CategoryItem_ = pf::Ref<pf::ui::Table>(FindComponent<pf::ui::Table>(transform(), "Table", true));
    pf::Ref<ZuUIP_Expedition_AreaDetailPopUpUI> self(this);
    // Both the close button and "Sprite_Black" close the popup through the same path, so the input
    // context is reset either way.
    for (const char* name : {"Button_Close", "Sprite_Black"})
        ZuUIButton::EventClick(gameObject(), name, [self] {
            if (self) self->Close();
        });
}

// Tells the caller whether the popup was open and has used up the back action; a hidden popup
// leaves the input context alone.
bool ZuUIP_Expedition_AreaDetailPopUpUI::OnBack() {
    if (!activeSelf()) return false;
    Close();
    return true;
}

void ZuUIP_Expedition_AreaDetailPopUpUI::Close() {
    SetActive(false);
    AreaDetailSetCommandState(true);
}

// With a district the drops are that district's and the rates are asked for along with them;
// without one they are the area's fixed items, no rates exist and the bonus marks stay hidden.
// Every early return leaves the popup and the input context as they were.
void ZuUIP_Expedition_AreaDetailPopUpUI::Show(std::int32_t fieldType, const ExpeditionAreaData* district) {
    std::optional<ExpeditionAreaDB::DropItems> drops;
    std::optional<ExpeditionAreaDB::DropRates> rates;
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* area = fields ? fields->Find(fieldType) : nullptr;
    if (district) {
        if (const ExpeditionAreaDB* areas = GameDB::expeditionArea())
            drops = areas->GetDropItems(fieldType, district->code, district->district, rates);
    } else if (area) {
        drops = area->fixedItems;
    }
    // An unknown area, a missing table and an empty list all end here, with the toast instead of
    // an empty popup.
    if (!drops || drops->empty()) {
        ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::StringFormat(NO_ITEM_TOAST), NO_ITEM_TOAST_SECONDS, nullptr);
        return;
    }

    // One slot more than there are types, because items without a type are filed under Count
    // itself.
    Buckets buckets(static_cast<std::size_t>(ZuE_AREA_ITEM_TYPE::Count) + 1);
    const ItemDB* items = GameDB::item();
    for (const auto& [code, count] : *drops) {
        const ItemData* row = nullptr;
        // A code without item data costs only its own entry; the remaining drops are still listed.
        if (!items || !items->TryFind(code, row) || !row) {
            ZuLogger::LogError(pf::Format("Failed to find ItemData[{0}]", code));
            continue;
        }
        buckets[static_cast<std::size_t>(AreaItemTypeOf(*row))].emplace_back(row, count);
    }

    // Checked again because a district's drops can be found without the area's own data, which the
    // background below needs.
    if (!area || area->IsRizErad()) return;
    SetLabel(label_Area_.Get(), LocalizationDB::FieldName(static_cast<Duskwarden::Model::FieldType>(fieldType)));
    SetTexture(texture_Field_.Get(), area->Background(), false);

    SetActive(true);
    // Showing another area before the last fill has finished replaces that fill, so two routines
    // do not write to the same rows.
    if (setRoutine_) StopRoutine(setRoutine_);
    setRoutine_ = StartRoutine(SetItems(std::move(buckets), std::move(rates)), "SetItems");
    // Comes last, after the returns above, so the context changes only when the popup is really
    // open.
    AreaDetailSetCommandState(false);
}

pf::Routine ZuUIP_Expedition_AreaDetailPopUpUI::SetItems(std::optional<Buckets> buckets,
                                                         std::optional<ExpeditionAreaDB::DropRates> rates) {
    if (!buckets) {
        ZuLogger::LogError("Drop Items is null.");
        co_return;
    }
    pf::SceneObject* parent = table_CategoryItem_ ? table_CategoryItem_->gameObject() : gameObject();
    // Rows are made for every bucket, empty ones included, so after a complete first fill later
    // calls only reuse them.
    while (uiCategory_.size() < buckets->size()) {
        auto* row = ZuUIComponentManager::AttatchUI<ZuUIP_Expedition_AreaDetailPopUp_CategoryUI>(
            parent, CATEGORY_TEMPLATE, true);
        if (!row) break;
        row->Initialize();
        row->SetActive(true);
        uiCategory_.emplace_back(row);
    }
    std::size_t index = 0;
    for (std::size_t c = 0; c < buckets->size(); ++c) {
        const ZuAreaDetailBucket& bucket = (*buckets)[c];
        // The row index moves on only for filled buckets: with buckets 0 and 3 filled, rows 0 and
        // 1 are used without a gap, while title and rate still follow the bucket's number.
        if (bucket.empty() || index >= uiCategory_.size()) continue;
        const auto category = static_cast<ZuE_AREA_ITEM_TYPE>(c);
        // Stays 0, which hides the marks, when there are no rates or none for this category.
        float bonus = 0.0f;
        if (rates)
            if (const float* rate = rates->Find(ProbabilityCategoryOf(category))) bonus = AreaDetailBonusOf(*rate);
        if (auto* row = uiCategory_[index].Get()) {
            row->SetActive(true);
            row->Set(category, &bucket, bonus);
        }
        ++index;
    }
    // Rows left from an area with more categories are hidden, not removed.
    for (; index < uiCategory_.size(); ++index)
        if (auto* row = uiCategory_[index].Get()) row->SetActive(false);
    co_await pf::NextFrame{};
    // Puts the list back to its start, so a new area does not open at the place the last one was
    // scrolled to.
    if (pf::ui::ScrollView* scroll = scrollView_.Get()) scroll->ResetPosition();
    if (pf::ui::Table* table = table_CategoryItem_.Get()) table->Reposition();
    setRoutine_ = {};
}

} // namespace Duskwarden::PvE
