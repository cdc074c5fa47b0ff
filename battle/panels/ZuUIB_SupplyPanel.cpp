/*
 * Lets the player pick one entry of a supply window and request it. SetData groups the window's
 * entries by category and opens the material tab; a tab fills the scroll list and preselects its
 * first row; a row tap comes back through the callback stored with its entry. The confirm button
 * closes the panel and sends the selected code, and OnSupplyTaken handles the reply, still reading
 * the selection fields. In those fields, 0 means that nothing is selected.
 */
#include "battle/panels/ZuUIB_SupplyPanel.h"

#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::InventoryAddResultType;
using Duskwarden::Model::RequestSupplyResult;
using Category = ZuE_SupplyCategoryType;

namespace {

constexpr const char* kRowTemplate = "UIB_SupplyPanel_SupplyItem";
// Used both to set up the tabs and to highlight the chosen one; the two calls have to name the
// same group.
constexpr ZuE_TOOGLE_GROUP kSupplyPanelTabGroup = ZuE_TOOGLE_GROUP::B_SupplyCategory;

struct SupplyPanelTab {
    Category category;
    const char* name;
    const char* label;
    const char* textKey;
};
// BuildTemplate, Init and TabOf all read this table, so the child names made in the template are
// the ones looked up later. A new row here is enough to create, wire and highlight another tab.
constexpr SupplyPanelTab kSupplyPanelTabs[] = {
    {Category::MATERIAL, "Tab_Material", "Label_Material", "Supply_Category/1"},
    {Category::RECOVERY, "Tab_Recovery", "Label_Recovery", "Supply_Category/2"},
};

// Gives null for a category without a tab; the caller then leaves the highlight as it was.
const SupplyPanelTab* TabOf(int category) {
    for (const SupplyPanelTab& tab : kSupplyPanelTabs)
        if (static_cast<int>(tab.category) == category) return &tab;
    return nullptr;
}

void SupplyPanelSetText(pf::SceneObject* under, const char* name, const std::string& text) {
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(under, name, false)) label->SetText(text);
}

// The take was made: the inventory or, when it was full, the remembered box
// holds the item.
bool Took(InventoryAddResultType result) {
    return result == InventoryAddResultType::SUCCESS || result == InventoryAddResultType::PARTIAL_ADDED ||
           result == InventoryAddResultType::NO_AVAILABLE_SLOT;
}

} // namespace

// ------------------------------------------------------------------ the row

void ZuUIB_SupplyItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    // A cell of the panel's grid, as wide as the grid's step less a gap.
    CellChild(root, 180, 15);
    root.AddComponent<ZuUIButton>();
    LabelChild(root, "Label_Name");
    LabelChild(root, "Label_Number");
    TextureChild(root, "Texture_Item");
    pf::SceneObject* frame = SpriteChild(root, "Sprite_Selected");
    SpriteChild(*frame, "Sprite_Light");
    root.AddComponent<ZuUIB_SupplyItem>();
}

void ZuUIB_SupplyItem::_Init() {
    pf::SceneObject* self = gameObject();
    // The tap goes through the inherited OnClick_Btn; this row's own part is the _OnClick_Btn
    // override, which calls OnClickItem.
    ZuUIButton::EventClick(self, [this] { OnClick_Btn(); });
    ZuObjectFinder::FindComponent(self, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_Number", _countLabel, false);
    ZuObjectFinder::FindComponent(self, "Texture_Item", _itemTexture, false);
    ZuObjectFinder::FindComponent(self, "Sprite_Selected", _frameSprite, false);
    // The light is a child of the frame, so switching the frame off hides the light with it.
    if (_frameSprite) ZuObjectFinder::FindComponent(_frameSprite->gameObject(), "Sprite_Light", _lightSprite, false);
}

// Removes what a later SetData might not overwrite: the selection, the count, the entry and the
// callback. The name and icon stay until new ones are set.
void ZuUIB_SupplyItem::ClearItem() {
    _SelectItem(false);
    if (_countLabel) _countLabel->gameObject()->SetActive(false);
    _bindSupplyItemData.reset();
    _bindCallback = nullptr;
}

// Clearing comes first because a row can be bound more than once: a material entry shown after a
// recovery one would otherwise keep the old count, as only the recovery branch at the end touches
// that label. An unknown item or category hides the row, but its entry and callback are already
// bound by then.
void ZuUIB_SupplyItem::SetData(const std::any& data) {
    ClearItem();
    const auto* info = std::any_cast<ZuSupplyItemInfo>(&data);
    if (!info) return;
    _bindSupplyItemData = info->supplyItemData;
    _bindCallback = info->callback;
    const int itemId = info->supplyItemData.itemId;
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!items || !items->TryFind(itemId, row) || !row) {
        gameObject()->SetActive(false);
        ZuLogger::LogError(pf::Format("{0} is Null || ItemID = {1}", "itemData", itemId));
        return;
    }
    if (_nameLabel) _nameLabel->SetText(row->GetItemName());
    if (_itemTexture) _itemTexture->SetMainTexture(row->GetIconTexture());
    const int category = info->supplyItemData.category;
    if (!ZuEnum::IsDefinedInt<Category>(category)) {
        gameObject()->SetActive(false);
        return;
    }
    const auto [frame, light] = ZuSupplyCategoryTypeExtension::GetColor(static_cast<Category>(category));
    if (_frameSprite) _frameSprite->SetColor32(frame);
    if (_lightSprite) _lightSprite->SetColor32(light);
    if (static_cast<Category>(category) == Category::RECOVERY) SetCountLabel();
}

void ZuUIB_SupplyItem::SetCountLabel() {
    if (!_countLabel || !_bindSupplyItemData) return;
    _countLabel->gameObject()->SetActive(true);
    _countLabel->SetText(std::to_string(_bindSupplyItemData->count));
}

void ZuUIB_SupplyItem::OnClickItem() {
    if (!_bindCallback) return;
    // An unbound entry reports code 0, which OnClickRequestButton refuses to send. Both values are
    // copied out before the call, since a rebind would replace the entry.
    const int code = _bindSupplyItemData ? _bindSupplyItemData->code : 0;
    const int itemId = _bindSupplyItemData ? _bindSupplyItemData->itemId : 0;
    // The panel may rebind this row from inside the call.
    std::function<void(int, int, int)> callback = _bindCallback;
    callback(code, itemId, p_dataIdx());
}

// The frame's active flag is the selection state itself, and p_isSelected reads it back, so no
// separate field has to be kept in step. A row without a frame never counts as selected.
void ZuUIB_SupplyItem::_SelectItem(bool isSelected) {
    if (_frameSprite) _frameSprite->gameObject()->SetActive(isSelected);
}

bool ZuUIB_SupplyItem::p_isSelected() const { return _frameSprite && _frameSprite->gameObject()->ActiveSelf(); }

// ---------------------------------------------------------- a category row

void ZuUIB_SupplyCategoryItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    CellChild(root, 180, 15);
    root.AddComponent<ZuUIButton>();
    LabelChild(root, "Label");
    SpriteChild(root, "Sprite_Selected");
    root.AddComponent<ZuUIB_SupplyCategoryItem>();
}

void ZuUIB_SupplyCategoryItem::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label", _label, false);
    _selectObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Selected"));
    ZuUIButton::EventClick(self, [this] { OnClickItem(); });
}

void ZuUIB_SupplyCategoryItem::SetData(const std::any& data) {
    const auto* info = std::any_cast<ZuSupplyCategoryInfo>(&data);
    if (!info) return;
    // A refused category returns before the fields are written, so the row keeps its earlier
    // category, callback and text. A category of 3 passes and is looked up as "Category_3".
    if (info->category < 1) {
        ZuLogger::LogError(
            pf::Format("{0} is Wrong Number || {1} = {2}", "_bindCategory", "_bindCategory", info->category));
        return;
    }
    _bindCategory = info->category;
    _bindCallback = info->callback;
    if (_label) _label->SetText(LocalizationDB::Dynamic(pf::Format("Category_{0}", info->category)));
}

void ZuUIB_SupplyCategoryItem::SetSelect(bool isSelect) {
    if (_selectObject) _selectObject->SetActive(isSelect);
}

void ZuUIB_SupplyCategoryItem::OnClickItem() {
    if (!_bindCallback) return;
    // Called through a copy: if the callback binds this row again, _bindCallback can be replaced
    // without destroying the function that is running.
    std::function<void(int)> callback = _bindCallback;
    callback(_bindCategory);
}

// ---------------------------------------------------------------- the panel

void ZuUIB_SupplyPanel::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    // The shade covers the whole screen: a touch beside the panel closes it
    // and reaches nothing of the HUD under it.
    dw::templates::Hit<pf::ui::Sprite>(root, "Spr_Shade", 0, 0, 1280, 720, 0, pf::TemplateRoot::UI);
    LabelChild(root, "TitleLabel");
    LabelChild(root, "Label_Tip");
    // The list below the tabs, the confirm button under it at the right,
    // the close button in the top right corner.
    pf::SceneObject* view = dw::templates::Place(root, "ScrollView", -420.f, 120.f, pf::TemplateRoot::UI);
    pf::CreateChild(*view, "Grid", pf::TemplateRoot::UI)->AddComponent<pf::ui::Grid>();
    view->AddComponent<ZuUIScrollView>()->p_findAlreadyItem(false);
    // The two tabs land at x -440 and -250; a third row in the table would land at -60.
    float tabX = -440.f;
    for (const SupplyPanelTab& tab : kSupplyPanelTabs) {
        TabChild(root, tab.name, tab.label, {tabX, 250.f, 170, 64, 20});
        tabX += 190.f;
    }
    ButtonChild(root, "ConfirmButton", {470.f, -285.f, 220, 80, 20});
    ButtonChild(root, "CloseBtn", {570.f, 300.f, 90, 90, 20});
    root.AddComponent<ZuUIB_SupplyPanel>();
}

void ZuUIB_SupplyPanel::Init() {
    pf::SceneObject* self = gameObject();
    if (ZuObjectFinder::FindComponent(self, "ScrollView", _scrollView, false)) _scrollView->SetTemplate(kRowTemplate);
    ZuUIButton::EventClick(self, "CloseBtn", [this] { Close(); });
    if (pf::SceneObject* shade = ZuUIButton::EventClick(self, "Spr_Shade", [this] { Close(); }))
        SetAnchor(shade, -160, -140, 160, 140);
    if (pf::SceneObject* confirm = ZuUIButton::EventClick(self, "ConfirmButton", [this] { OnClickRequestButton(); }))
        if (auto* caption = confirm->GetComponentInChildren<pf::ui::Label>(true))
            caption->SetText(LocalizationDB::Dynamic("Supply_Btn/1"));
    for (const SupplyPanelTab& tab : kSupplyPanelTabs) {
        // This is a local of one pass through the loop, so the click handler has to hold its own
        // copy.
        const int category = static_cast<int>(tab.category);
        dw::battleui::SetUpTab(kSupplyPanelTabGroup, self, tab.name, tab.label, LocalizationDB::Dynamic(tab.textKey),
                               [this, category] { OnClickCategoryItem(category); });
    }
    SupplyPanelSetText(self, "TitleLabel", LocalizationDB::Dynamic("Supply_PanelTitle/1"));
    SupplyPanelSetText(self, "Label_Tip", LocalizationDB::Dynamic("Supply_Help/1"));
}

// Only the window's data and the selection go. _scrollView is a part found by Init and must stay
// for the next SetData.
void ZuUIB_SupplyPanel::Clear() {
    _supplyItemInfoDic.clear();
    _selectCategory = 0;
    _supplyStep = 0;
    _selectSupplyCode = 0;
    _selectSupplyId = 0;
}

void ZuUIB_SupplyPanel::SetData(const pf::Box& info) {
    const auto* ui = info.TryValue<ZuSupplyUIInfo>();
    if (!ui) return;
    Clear();
    _supplyStep = ui->supplyStep;
    // Entries of other steps are dropped: with step 2 and entries of steps 1, 2, 2 and 3, two
    // remain. Within a category they keep the order of the list, so the first one listed becomes
    // the preselected row.
    for (const SupplyItemData& entry : ui->supplyDataList) {
        if (entry.step != _supplyStep) continue;
        _supplyItemInfoDic[entry.category].push_back(
            {entry, [this](int code, int itemId, int index) { OnClickSupplyItem(code, itemId, index); }});
    }
    // This has to come after the grouping, because the tab is filled from the map. Material opens
    // even if only recovery has entries; the list is then empty and nothing is selected.
    OnClickCategoryItem(static_cast<int>(Category::MATERIAL));
}

// Runs on a tab tap and at the end of SetData. The selection goes back to 0 first, so in a
// category without entries the confirm button does nothing instead of sending the row picked on
// the other tab.
void ZuUIB_SupplyPanel::OnClickCategoryItem(int category) {
    _selectCategory = category;
    _selectSupplyCode = 0;
    _selectSupplyId = 0;
    const auto found = _supplyItemInfoDic.find(category);
    if (_scrollView) {
        // A static empty list gives the reference below something lasting to bind to, and neither
        // case copies the rows.
        static const std::vector<ZuSupplyItemInfo> none;
        const std::vector<ZuSupplyItemInfo>& rows = found != _supplyItemInfoDic.end() ? found->second : none;
        _scrollView->SetData(rows, false, false);
        if (!rows.empty()) _scrollView->SelectItem(0);
    }
    // The selection is filled from the data and does not wait for SelectItem to report back, so it
    // is also set when there is no scroll view. With entries of codes 11 and 12, 11 is selected
    // without a tap.
    if (found != _supplyItemInfoDic.end() && !found->second.empty()) {
        _selectSupplyCode = found->second.front().supplyItemData.code;
        _selectSupplyId = found->second.front().supplyItemData.itemId;
    }
    if (const SupplyPanelTab* tab = TabOf(category)) ZuUITabButton::ActiveTabButtonUI(kSupplyPanelTabGroup, tab->name);
}

// The index is the position the row reports for itself and serves only to mark it. The code goes
// into the request, and the item id later gives the name for the action log.
void ZuUIB_SupplyPanel::OnClickSupplyItem(int supplyCode, int itemId, int index) {
    _selectSupplyCode = supplyCode;
    _selectSupplyId = itemId;
    if (_scrollView) _scrollView->SelectItem(index);
}

void ZuUIB_SupplyPanel::OnClickRequestButton() {
    if (_selectCategory <= 0 || _selectSupplyCode <= 0) return;
    // The selection has to outlive Close(): the code and step are read after it, and the reply
    // takes the category and item id from the same fields.
    Close();
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The reply arrives through a callback, so the panel is held by reference and tested, along
    // with the result, before either is used.
    const pf::Ref<ZuUIB_SupplyPanel> self(this);
    facade->RequestSupply(_selectSupplyCode, _supplyStep, [self](std::shared_ptr<RequestSupplyResult> result) {
        if (self && result) self->OnSupplyTaken(*result);
    });
}

void ZuUIB_SupplyPanel::OnSupplyTaken(const RequestSupplyResult& result) {
    // A reply also stops here when no category is selected, because ReceiveSupply below needs one.
    // In both cases the log line, the service call and the closing of the drone are skipped.
    if (!Took(result.inventoryAddResult) || _selectCategory <= 0) {
        ZuLogger::LogError(pf::Format("Wrong Result || {0} = {1} || {2} = {3}", "result",
                                      PfEnumTable(result.inventoryAddResult).ToString(result.inventoryAddResult),
                                      "_selectCategory", _selectCategory));
        return;
    }
    // The remembered box is refilled only when the reply carries me; without it the remaining
    // steps still run.
    if (result.inventoryAddResult == InventoryAddResultType::NO_AVAILABLE_SLOT && result.me)
        if (Ingame_RememberBox* box = Ingame_RememberBox::inst()) box->SetRememberBox(result.me->memoryFieldItem);
    const ItemDB* items = GameDB::item();
    const std::string itemName = items ? items->GetItemName(_selectSupplyId) : std::string();
    // A missing name costs only the action-log line. The supply is already taken, so the service
    // is still told and the drone still closed.
    if (itemName.empty()) {
        ZuLogger::LogError(
            pf::Format("{0} is Null or Empty. || {1} = {2}", "itemName", "_selectSupplyCode", _selectSupplyCode));
    } else if (Ingame* session = Ingame::inst(); session && session->eventManager) {
        session->eventManager->MakeActionLog(AllLogType::LOG,
                                             LocalizationDB::StringFormat("Supply_ActionLog_2", itemName));
    }
    if (ZuSupplyService* supplies = ZuSupplyService::Instance()) supplies->ReceiveSupply(_selectCategory);
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) service->CloseUI<ZuUIB_SupplyDrone>();
}
