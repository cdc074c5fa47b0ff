/*
 * Shows the player's perk pages as a row of slots beside a detail panel, and sells further pages.
 * SetData fills the slots and clicks one of them; that click passes the page to ShowInfo, which
 * stores it in _selectedPerk and fills the panel. _selectedPerk is what the edit button later
 * opens, so a page must have been shown before it can be edited. An empty slot leads to a purchase
 * instead: confirm, check the gold, send the request, refill the slots, then open the editor on
 * the new page.
 */
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/LobbyShopScreens.h"
#include "lobby/research/PerkPageRows.h"
#include "lobby/research/ResearchWidgets.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Must equal the template name registered for ZuUIL_Experiment_PerkItem in RegisterLobbyResearch.
constexpr const char* kItemTemplate = "UIL_Experiment_PerkItem";

// The caller picks the kind of icon by passing one of PerkData's name getters, so one row can
// supply several icons. With no row the sprite is switched off and keeps its old name unseen.
void ShowIcon(const pf::Ref<pf::ui::Sprite>& sprite, const PerkData* row, std::string (PerkData::*icon)() const) {
    if (!sprite) return;
    sprite->SetEnabled(row != nullptr);
    if (row) sprite->SetSpriteName((row->*icon)());
}

// Pads to two digits: 0 gives "Item_00" and 12 gives "Item_12". The buffer fits any index from 0
// up, as five letters, at most ten digits and the closing zero make 16.
std::string SlotName(int index) {
    char name[16];
    std::snprintf(name, sizeof name, "Item_%02d", index);
    return name;
}

} // namespace

// ---- slot ----

void ZuUIL_Experiment_PerkItem::Init(ZuUIL_ExperimentPart_Perk* owner) {
    // A plain pointer that is not owned; the slots are children of the part's grid and report
    // their clicks to it.
    _owner = owner;
    pf::SceneObject* root = gameObject();
    _emptyObj = ZuObjectFinder::FindChild(root, "Empty");
    _infoObj = ZuObjectFinder::FindChild(root, "Info");
    ZuObjectFinder::FindComponent(root, "Sprite_ShadowEffect", _shadowEffectSprite, false);
    ZuObjectFinder::FindComponent(root, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(root, "Sprite_PerkIcon_Main", _perkIconMainSprite, false);
    ZuObjectFinder::FindComponent(root, "Sprite_PerkIcon_Special", _perkIconSpecialSprite, false);
    ZuObjectFinder::FindComponent(root, "Sprite_PerkIcon_Normal_1", _perkIconNormalSprites[0], false);
    ZuObjectFinder::FindComponent(root, "Sprite_PerkIcon_Normal_2", _perkIconNormalSprites[1], false);
    _selectFrameObj = ZuObjectFinder::FindChild(root, "Sprite_SelectFrame");
    // The whole slot is the button, whether it shows a page or is empty; OnClick_Btn tells the two
    // apart.
    ZuUIButton::EventClick(root, [this] { OnClick_Btn(); });
}

// Puts the slot in its empty, unselected state first and fills it only if there is a page. Null
// therefore turns a used slot back into an empty one, which acts as a purchase button.
void ZuUIL_Experiment_PerkItem::SetData(const PerkApi::PerkPreset* perk) {
    if (_emptyObj) _emptyObj->SetActive(true);
    if (_infoObj) _infoObj->SetActive(false);
    Select(false);
    _perk.reset();
    if (!perk) return;
    // Copied, so the slot does not depend on the caller's list after this returns.
    _perk = *perk;
    if (_nameLabel) _nameLabel->SetText(perk->GetName());
    const PerkPageRows rows = FindPageRows(*perk, "ZuUIL_Experiment_PerkItem");
    ShowIcon(_perkIconMainSprite, rows.main, &PerkData::GetPerkIconName_Main);
    // A page without a main perk takes the colour of no family (white), not
    // the one this slot showed before.
    static const PerkData kNoFamily;
    if (_shadowEffectSprite)
        _shadowEffectSprite->SetColor32((rows.main ? *rows.main : kNoFamily).GetLobbyExperimentPerkItemEffectColor());
    // The special icon has no id of its own: it comes from the main perk's row. A page thus names
    // three perks but shows four icons.
    ShowIcon(_perkIconSpecialSprite, rows.main, &PerkData::GetPerkIconName_Speical);
    ShowIcon(_perkIconNormalSprites[0], rows.first, &PerkData::GetPerkIconName_Normal);
    ShowIcon(_perkIconNormalSprites[1], rows.second, &PerkData::GetPerkIconName_Normal);
    if (_emptyObj) _emptyObj->SetActive(false);
    if (_infoObj) _infoObj->SetActive(true);
}

void ZuUIL_Experiment_PerkItem::Select(bool isSelect) {
    if (_selectFrameObj) _selectFrameObj->SetActive(isSelect);
}

// The frame's active flag is the only record of the selection, so a slot whose template has no
// frame never counts as selected.
bool ZuUIL_Experiment_PerkItem::p_isSelected() const { return _selectFrameObj && _selectFrameObj->ActiveSelf(); }

void ZuUIL_Experiment_PerkItem::OnClick_Btn() {
    if (!_owner) return;
    // An empty slot has nothing to show or select, so its click starts a purchase and leaves the
    // current selection alone.
    if (!_perk) {
        _owner->OnClick_Purchase();
        return;
    }
    // Clearing comes first because it covers every slot, this one included; done after
    // Select(true) it would remove the new frame again.
    _owner->AllUnSelectItem();
    _owner->ShowInfo(*_perk);
    Select(true);
}

void ZuUIL_Experiment_PerkItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(180, 240);
    // The same size as the sprite above, so the clickable area matches what is drawn.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 240.f, 0.f));
    Place(root, "Empty", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(1);
    pf::SceneObject* info = Place(root, "Info", 0, 0);
    Place(*info, "Sprite_ShadowEffect", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(1);
    Caption(*info, "Label_Name", 0, 100, 4);
    Place(*info, "Sprite_PerkIcon_Main", 0, 30)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    Place(*info, "Sprite_PerkIcon_Special", 0, -30)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    Place(*info, "Sprite_PerkIcon_Normal_1", -40, -90)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    Place(*info, "Sprite_PerkIcon_Normal_2", 40, -90)->AddComponent<pf::ui::Sprite>()->SetDepth(2);
    // Info and the select frame start hidden, so a new slot looks empty before SetData has run.
    info->SetActive(false);
    pf::SceneObject* frame = Place(root, "Sprite_SelectFrame", 0, 0);
    frame->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    frame->SetActive(false);
}

// ---- detail icons ----

void ZuUIL_ExperimentPart_Perk::PerkInfo::Init(ZuUIL_ExperimentPart_Perk* owner, pf::SceneObject* obj) {
    _owner = owner;
    if (!obj) return;
    // The handler keeps the address of this PerkInfo, which is a member of the part, so Init has
    // to run on the member itself and not on a copy.
    ZuUIButton::EventClick(obj, [this] { OnClick_Btn(); });
    ZuObjectFinder::FindComponent(obj, "Sprite_Icon", _iconSprite, false);
    _focusObj = ZuObjectFinder::FindChild(obj, "Sprite_Focus");
    ShowFocus(false);
}

// Changes the icon and the stored row only; the description text is not touched until the icon is
// clicked. The focus goes off because it belonged to the previous page.
void ZuUIL_ExperimentPart_Perk::PerkInfo::SetData(bool isSpecial, const PerkData* row) {
    data = row;
    ShowIcon(_iconSprite, row, isSpecial ? &PerkData::GetPerkIconName_Speical : &PerkData::GetPerkIconName_Normal);
    ShowFocus(false);
}

void ZuUIL_ExperimentPart_Perk::PerkInfo::OnClick_Btn() {
    // The owner's call switches off all focus frames, so this icon's own frame can be lit only
    // afterwards. An icon without a perk still takes the focus, and the description is then blank.
    if (_owner) _owner->SetInfoDesc_SelectedPerkIcon(data);
    ShowFocus(true);
}

void ZuUIL_ExperimentPart_Perk::PerkInfo::ShowFocus(bool isShow) {
    if (_focusObj) _focusObj->SetActive(isShow);
}

// ---- page ----

void ZuUIL_ExperimentPart_Perk::Awake() {
    pf::SceneObject* root = gameObject();
    _itemGrid = ZuObjectFinder::FindChild(root, "Grid_Item");
    ZuObjectFinder::FindComponent(root, "Label_CustomName", _perkCustomNameLabel, false);
    ZuObjectFinder::FindComponent(root, "Sprite_PerkIcon_Main", _perkIconMainSprite, false);
    ZuObjectFinder::FindComponent(root, "Label_PerkName_Main", _perkNameMainLabel, false);
    ZuObjectFinder::FindComponent(root, "Label_Name", _selectedPerkIconNameLabel, false);
    ZuObjectFinder::FindComponent(root, "ScrollView", _selectedPerkIconDescScrollView, false);
    ZuObjectFinder::FindComponent(root, "Label_Desc", _selectedPerkIconDescLabel, false);
    if (pf::SceneObject* edit = ZuObjectFinder::FindChild(root, "Button_Edit")) {
        // MatchingRuns shows its own message when it returns true, so there is nothing more to do
        // here in that case.
        ZuUIButton::EventClick(edit, [this] {
            if (!dw::research::MatchingRuns()) OnClick_Btn_Edit(false);
        });
        ZuUIManager::Instance().SetUILabel(edit, "Label_Edit", "SB_PERK_08", true);
    }
    // The detail icons are set up once; later page changes only call SetData on them.
    _perkInfoSpeical.Init(this, ZuObjectFinder::FindChild(root, "Perk_Special"));
    _perkInfoNormals[0].Init(this, ZuObjectFinder::FindChild(root, "Perk_Normal_1"));
    _perkInfoNormals[1].Init(this, ZuObjectFinder::FindChild(root, "Perk_Normal_2"));
}

void ZuUIL_ExperimentPart_Perk::_ChangePart() {
    // Fills the page only while it holds no pages, so coming back to it keeps the slots and the
    // selection. With an empty list the count stays 0 and the next visit tries again.
    if (_curDataCount != 0) return;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    static const std::vector<PerkApi::PerkPreset> none;
    // A missing player or list is treated as an empty list, which still produces one slot for
    // buying a page.
    SetData(player && player->p_perkPresetList ? *player->p_perkPresetList : none, std::nullopt);
}

void ZuUIL_ExperimentPart_Perk::SetData(const std::vector<PerkApi::PerkPreset>& perkList,
                                        const std::optional<PerkApi::PerkPreset>& wantSelectPerk) {
    _curDataCount = static_cast<int>(perkList.size());
    // One slot more than there are pages, the last being the empty one for buying another. No
    // pages give 1 slot and three pages give 4; once the pages reach LIMIT_ITEM_COUNT there is no
    // spare slot.
    const int wanted = std::clamp(_curDataCount + 1, 1, LIMIT_ITEM_COUNT);
    // Only the missing slots are created, and existing ones are used again. When creation fails
    // the loop stops, as the count would otherwise never reach the target.
    while (_itemGrid && static_cast<int>(_perkItems.size()) < wanted) {
        auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_Experiment_PerkItem>(_itemGrid.Get(), kItemTemplate, true);
        if (!item) break;
        // The name uses the size before the new slot is added, so numbering starts at "Item_00".
        item->gameObject()->SetName(SlotName(static_cast<int>(_perkItems.size())));
        item->Init(this);
        _perkItems.emplace_back(item);
    }
    if (_curDataCount > 0) {
        for (int i = 0; i < static_cast<int>(_perkItems.size()); ++i) {
            ZuUIL_Experiment_PerkItem* item = _perkItems[i].Get();
            if (!item) continue;
            // Slots past the last page are emptied, which also clears those left over from a
            // longer list.
            if (i >= _curDataCount) {
                item->SetData(nullptr);
                continue;
            }
            const PerkApi::PerkPreset& page = perkList[i];
            item->SetData(&page);
            // Selects by acting as a click, so the unselecting, the detail panel and _selectedPerk
            // all follow the normal path; the slot must have its page by then, or the click would
            // start a purchase. With no wish the first page is taken, otherwise the one with the
            // same num. If no page has that num, nothing is clicked and the earlier _selectedPerk
            // stays.
            if ((!wantSelectPerk && i == 0) || (wantSelectPerk && page.num == wantSelectPerk->num)) item->OnClick_Btn();
        }
    }
    // Laid out last, once all new slots are in the grid.
    if (auto* layout = _itemGrid ? _itemGrid->GetComponent<pf::ui::Grid>() : nullptr) layout->Reposition();
}

void ZuUIL_ExperimentPart_Perk::ShowInfo(const PerkApi::PerkPreset& perk) {
    // The copy that OnClick_Btn_Edit works from, so the editor opens the page shown here.
    _selectedPerk = perk;
    if (_perkCustomNameLabel) _perkCustomNameLabel->SetText(perk.GetName());
    const PerkData* main = perk.GetPerkData();
    ShowIcon(_perkIconMainSprite, main, &PerkData::GetPerkIconName_Main);
    if (_perkIconMainSprite) _perkIconMainSprite->SetEnabled(true);
    if (_perkNameMainLabel) {
        _perkNameMainLabel->SetText(main ? main->GetPerkTitle_Main() : std::string{});
        // Without a main perk the colour can stay as it was, because the text is empty.
        if (main) _perkNameMainLabel->SetColor32(main->GetPerkTitleColor());
    }
    if (_selectedPerkIconNameLabel) _selectedPerkIconNameLabel->SetText("");
    _perkInfoSpeical.SetData(true, main);
    // Acts as a click on the special icon, so each page opens with that description and focus. It
    // has to follow SetData, which stores the row the click reads. The two SetData calls below
    // clear only their own focus frames, so this one stays lit.
    _perkInfoSpeical.OnClick_Btn();
    _perkInfoNormals[0].SetData(false, perk.GetPerkData_NormalFirst());
    _perkInfoNormals[1].SetData(false, perk.GetPerkData_NormalSecond());
}

void ZuUIL_ExperimentPart_Perk::SetInfoDesc_SelectedPerkIcon(const PerkData* row) {
    // Takes the focus off all three icons and blanks the text before looking at the row, so a null
    // row simply leaves the panel empty. The caller lights its own icon afterwards.
    FocusOnly(nullptr);
    if (_selectedPerkIconNameLabel) _selectedPerkIconNameLabel->SetText("");
    if (_selectedPerkIconDescLabel) _selectedPerkIconDescLabel->SetText("");
    // Returns the view to the start, or a long text scrolled down earlier would leave the next one
    // out of place.
    if (_selectedPerkIconDescScrollView) _selectedPerkIconDescScrollView->ResetPosition();
    if (!row) return;
    using Type = PerkDB::ZuE_PERK_TYPE;
    std::string title;
    std::string desc;
    // The row's level decides which texts fit. A main perk shows its special title and description
    // here, as its main title is already on the panel; a type not listed leaves both texts empty.
    switch (PerkDB::GetPerkType(row->level)) {
    case Type::Main:
        title = row->GetPerkTitle_Special();
        desc = row->GetPerkDesc_Special();
        break;
    case Type::Normal_1:
    case Type::Normal_2:
        title = row->GetPerkTitle_Normal();
        desc = row->GetPerkDesc_Normal();
        break;
    default: break;
    }
    if (_selectedPerkIconNameLabel) _selectedPerkIconNameLabel->SetText(title);
    if (_selectedPerkIconDescLabel) _selectedPerkIconDescLabel->SetText(desc);
}

void ZuUIL_ExperimentPart_Perk::FocusOnly(PerkInfo* focused) {
    // Passing null switches all three off, since no member's address equals it.
    for (PerkInfo* info : {&_perkInfoSpeical, &_perkInfoNormals[0], &_perkInfoNormals[1]})
        info->ShowFocus(info == focused);
}

void ZuUIL_ExperimentPart_Perk::AllUnSelectItem() {
    for (auto& item : _perkItems)
        if (item) item->Select(false);
}

// The index counts slots, not pages: with three pages, index 3 is the empty purchase slot. An
// index out of range or a slot that no longer exists gives null.
pf::SceneObject* ZuUIL_ExperimentPart_Perk::GetIndexResearchItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_perkItems.size()) || !_perkItems[index]) return nullptr;
    return _perkItems[index]->gameObject();
}

// Blanks the detail panel only; the slots, _curDataCount and _selectedPerk keep their values.
void ZuUIL_ExperimentPart_Perk::Clear() {
    if (_perkCustomNameLabel) _perkCustomNameLabel->SetText("");
    if (_perkNameMainLabel) _perkNameMainLabel->SetText("");
    if (_perkIconMainSprite) _perkIconMainSprite->SetEnabled(false);
    FocusOnly(nullptr);
    if (_selectedPerkIconNameLabel) _selectedPerkIconNameLabel->SetText("");
    if (_selectedPerkIconDescLabel) _selectedPerkIconDescLabel->SetText("");
}

// Each further page is a product of its own, chosen by the number of pages already held: with 4
// pages the id is "PPE004".
std::string ZuUIL_ExperimentPart_Perk::PurchaseProductId(int pageCount) {
    char id[16];
    std::snprintf(id, sizeof id, "PPE%03d", pageCount);
    return id;
}

void ZuUIL_ExperimentPart_Perk::OnClick_Btn_Edit(bool isNew) {
    if (!_selectedPerk) return;
    ZuUIManager& ui = ZuUIManager::Instance();
    // The scene changes before the editor is fetched and given its data, and the fetched pointer
    // may be null.
    ui.ChangeScene(ZuE_UI_SCENE::L_Experiment_Perk_Edit, ZuE_UI_PART::None);
    ZuUIL_Experiment_Perk_Edit* editor = ui.p_experimentPerkEditUI();
    if (!editor) return;
    // A new page keeps its num, userNum and name but goes to the editor with zeros in place of its
    // perk choices, and the flag tells the editor that it is new.
    if (isNew)
        editor->SetData(true, PerkApi::PerkPreset(_selectedPerk->num, _selectedPerk->userNum, _selectedPerk->name, 0, 0, 0));
    else
        editor->SetData(false, *_selectedPerk);
}

void ZuUIL_ExperimentPart_Perk::OnClick_Purchase() {
    if (dw::research::MatchingRuns()) return;
    const ProductDB* products = GameDB::product();
    // When the table has no product for this page count nothing is on sale, and the click ends
    // quietly.
    const Duskwarden::Model::Product* product = products ? products->Find(PurchaseProductId(_curDataCount)) : nullptr;
    if (!product) return;
    dw::LobbyShopScreens* shop = dw::RoleOf<dw::LobbyShopScreens>();
    if (!shop) return;
    // Rounded once and captured, so the price shown in the popup is the same number that Purchase
    // compares with the player's gold.
    const std::int64_t price = RoundedPrice(*product);
    // Captured in place of a bare this, since the player may confirm after the part is gone; the
    // callback tests it first.
    pf::Ref<ZuUIL_ExperimentPart_Perk> self(this);
    shop->OpenSimplePurchase(LocalizationDB::Dynamic("SB_PERK_20"), product->purchaseMethod, std::to_string(price),
                             [self, price] {
                                 if (self) self->Purchase(price);
                             });
}

// Under the default rounding mode 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
std::int64_t ZuUIL_ExperimentPart_Perk::RoundedPrice(const Duskwarden::Model::Product& product) {
    // Unity's Mathf.RoundToInt: halves go to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(product.price));
}

void ZuUIL_ExperimentPart_Perk::Purchase(std::int64_t price) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const std::shared_ptr<Duskwarden::Model::User> user = player ? player->p_user() : nullptr;
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    // A missing user is treated like too little gold. Gold equal to the price is enough.
    if (!user || user->gold < price) {
        if (!box) return;
        box->ShowCustomMessage(LocalizationDB::Dynamic("금화부족"), LocalizationDB::Dynamic("알림"),
                               LocalizationDB::Dynamic("구매하기"), LocalizationDB::Dynamic("취소"),
                               ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE result) {
                                   // Only OK leads to the shop; any other answer just closes the
                                   // question.
                                   if (result == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK)
                                       ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop,
                                                                           ZuE_UI_PART::L_Shop_IAP);
                               });
        return;
    }
    pf::Ref<ZuUIL_ExperimentPart_Perk> self(this);
    // The reply's content is not read here. The new page is taken from the player's list, which
    // must hold it by the time refill runs.
    PerkApi::RequestAddNewPerk([self](const PerkApi::PerkResult&) {
        auto* shown = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
        // Runs when the success message is closed, so it looks up the player and tests the part
        // again instead of relying on values from the time of the request.
        const auto refill = [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
            const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            if (!self || !player || !player->p_perkPresetList || player->p_perkPresetList->empty()) return;
            // The last page in the list is taken as the new one and passed as the wish, so its
            // slot is clicked and it becomes _selectedPerk. The edit call below depends on that;
            // in the other order it would open the page selected before.
            self->SetData(*player->p_perkPresetList, player->p_perkPresetList->back());
            self->OnClick_Btn_Edit(true);
        };
        // Without a message box the refill runs at once, so the bought page still appears and
        // opens.
        if (shown)
            shown->ShowMessageFromGameText("상품 구매 성공", ZuE_MESSAGE_BOX_TYPE::OK, refill);
        else
            refill(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    });
}

// The object names are the ones Awake searches for; a name changed only here leaves that field
// empty, and the code then skips the widget.
void ZuUIL_ExperimentPart_Perk::BuildTemplate(pf::SceneObject& part) {
    using namespace dw::templates;
    Place(part, "Grid_Item", -700, 300)->AddComponent<pf::ui::Grid>();
    pf::SceneObject* info = Place(part, "Info", 300, 0);
    Caption(*info, "Label_CustomName", 0, 300, 5);
    Place(*info, "Sprite_PerkIcon_Main", 0, 200)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Caption(*info, "Label_PerkName_Main", 0, 120, 5);
    const char* icons[] = {"Perk_Special", "Perk_Normal_1", "Perk_Normal_2"};
    for (int i = 0; i < 3; ++i) {
        // The three icons stand at x = -150, 0 and 150, with the special one on the left. The icon
        // sprite at depth 6 lies over the button, and the focus frame at 7 over both.
        auto* icon = Hit<pf::ui::Sprite>(*info, icons[i], -150.f + 150.f * i, 0, 100, 100, 5);
        Place(*icon->gameObject(), "Sprite_Icon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(6);
        Place(*icon->gameObject(), "Sprite_Focus", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    }
    Caption(*info, "Label_Name", 0, -100, 5);
    pf::SceneObject* desc = Place(*info, "ScrollView", 0, -160);
    desc->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    Caption(*desc, "Label_Desc", 0, 0, 5);
    auto* edit = Hit<pf::ui::Sprite>(*info, "Button_Edit", 0, -300, 200, 80, 5);
    Caption(*edit->gameObject(), "Label_Edit", 0, 0, 6);
}
