/*
 * Builds and fills the views of the pick-up box: the main prize with its gauge, a prize tile, and
 * a panel of prices and chances. Each Build creates named children, and Awake or InitComponent
 * later finds them by those names, so a rename must be made in both places. The main prize and the
 * tiles show what their caller passes to SetData, while the panel reads the box through
 * ZuPickUpDraw. The panel's InitComponent must run before UpdateData, which fills only the rows
 * collected there.
 */
#include "features/shop/research/ZuUIL_Tecgnology_ConfirmedPickUp_Widgets.h"

#include <algorithm>
#include <any>
#include <cstdio>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/records/ProductTableRecords.h"
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/research/PickUpBoxParts.h"
#include "features/shop/research/ZuPickUpDraw.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/NumberFormat.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::GoodsTypeExtension;
using Duskwarden::Model::RouletteGoodsGradeExtend;
using Duskwarden::Resource::ArtResourceType;

// --- the main prize ---

void ZuUIL_Tecgnology_ConfirmedPickUp_MainItem::Build(pf::SceneObject& root) {
    using namespace dw::templates;
    Caption(root, "Label_SkinName", 0, 60, 6);
    Place(root, "Slider_Progress", 0, 0)->AddComponent<pf::ui::Slider>();
    Caption(root, "Label_Desc", 0, -40, 6);
    Place(root, "Sprite_Clear", 0, 0)->AddComponent<pf::ui::Sprite>();
    // Added last so that the children exist by the time Awake looks for them.
    root.AddComponent<ZuUIL_Tecgnology_ConfirmedPickUp_MainItem>();
}

void ZuUIL_Tecgnology_ConfirmedPickUp_MainItem::Awake() {
    pf::SceneObject* self = gameObject();
    _skinNameLabel = pickupbox::Find<pf::ui::Label>(self, "Label_SkinName");
    _progressSlider = pickupbox::Find<pf::ui::Slider>(self, "Slider_Progress");
    _descLabel = pickupbox::Find<pf::ui::Label>(self, "Label_Desc");
    _clearObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Clear"));
}

// Once the prize is obtained the gauge argument is ignored and the slider is full. Otherwise the
// value is clamped, since MainGauge can pass 1: 7 drawn of 7 sub items gives about 1.17 and shows
// as 1.
void ZuUIL_Tecgnology_ConfirmedPickUp_MainItem::SetData(const PickUpApi::PickUpEventGoods& goods, bool obtained,
                                                        float gauge) {
    ZuUIComponent::SetLabel(_skinNameLabel.Get(), GoodsTexts::GetName(goods.rewardGoods));
    ZuUIComponent::SetLabel(_descLabel.Get(), LocalizationDB::Dynamic(obtained ? "DECIDED_PICKUP_GAUGE_02"
                                                                                : "DECIDED_PICKUP_GAUGE_01_1"));
    if (_progressSlider) _progressSlider->SetValue(obtained ? 1.f : std::clamp(gauge, 0.f, 1.f));
    if (_clearObj) _clearObj->SetActive(obtained);
}

// --- a prize of the box ---

void ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::Build(pf::SceneObject& parent, const std::string& name, float x,
                                                     float y) {
    using namespace dw::templates;
    // All parts hang under this one object, so every tile can use the same child names; Awake
    // searches from its own tile.
    pf::SceneObject* item = Place(parent, name.c_str(), x, y);
    Place(*item, "VoicePackThum", 0, 0);
    Hit<pf::ui::Sprite>(*item, "Button_Goods", 0, 0, 120, 120, 4);
    // The sprite and the texture below share one place and depth because SetData shows just one of
    // them.
    Place(*item, "Sprite_Goods", 0, 10)->AddComponent<pf::ui::Sprite>()->SetDepth(5);
    Place(*item, "Texture_Goods", 0, 10)->AddComponent<pf::ui::TextureWidget>()->SetDepth(5);
    Caption(*item, "Label_GoodsName", 0, -50, 6);
    Caption(*item, "Label_GoodsQuantity", 40, -20, 6);
    Place(*item, "Clear", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Place(*item, "Sprite_Line", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    item->AddComponent<ZuUIL_Tecgnology_ConfirmedPickUp_SubItem>();
}

void ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::Awake() {
    pf::SceneObject* self = gameObject();
    _goodsSprite = pickupbox::Find<pf::ui::Sprite>(self, "Sprite_Goods");
    _goodsTexture = pickupbox::Find<pf::ui::TextureWidget>(self, "Texture_Goods");
    _goodsNameLabel = pickupbox::Find<pf::ui::Label>(self, "Label_GoodsName");
    _quantityLabel = pickupbox::Find<pf::ui::Label>(self, "Label_GoodsQuantity");
    _clearObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Clear"));
    _selectedObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Line"));
    // The click handler holds a reference it can test, not a bare this, so a click that arrives
    // after the tile is gone does nothing.
    pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_SubItem> me(this);
    ZuUIButton::EventClick(self, "Button_Goods", [me] {
        if (me) me->OnClickGoods();
    });
}

// A selection made before Start runs is cleared by it.
void ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::Start() { Select(false); }

// A tile can be filled again with other goods: both branches set the name, the quantity and the
// visibility of both pictures, so none of these stays from the previous prize. Refilling also
// drops the selection.
void ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::SetData(const PickUpApi::PickUpEventGoods& goods, bool obtained) {
    // Kept because OnClickGoods runs later and gets no argument.
    _pickUpEventGoods = goods;
    if (pf::SceneObject* thumb = ZuObjectFinder::FindChild(gameObject(), "VoicePackThum")) thumb->SetActive(false);
    const Duskwarden::Model::Goods& reward = goods.rewardGoods;
    const auto resource = GoodsExtension::ResourceMeta(reward);
    // Goods without a resource record take the sprite branch too. Texture goods are labelled with
    // the name of their type and no quantity, the others with their own name and amount.
    if (resource && resource->GetArtResourceType() == ArtResourceType::Texture) {
        ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTypeExtension::GetName(reward.goodsType()));
        pickupbox::Show(_goodsSprite.Get(), false);
        pickupbox::Show(_goodsTexture.Get(), true);
        ZuUIComponent::SetLabel(_quantityLabel.Get(), "");
        // A voice pack shows its character's thumbnail instead of a texture.
        if (reward.goodsType() != GoodsType::CHARACTER_VOICE)
            ZuUIComponent::SetTexture(_goodsTexture.Get(), resource->GetTexture(""), false);
    } else {
        ZuUIComponent::SetLabel(_goodsNameLabel.Get(), GoodsTexts::GetName(reward));
        pickupbox::Show(_goodsSprite.Get(), true);
        ZuUIComponent::SetSprite(_goodsSprite.Get(), GoodsTexts::GetSpriteName(reward).value_or(""), false);
        ZuUIComponent::SetLabel(_quantityLabel.Get(), std::to_string(reward.amount));
        pickupbox::Show(_goodsTexture.Get(), false);
    }
    if (_clearObj) _clearObj->SetActive(obtained);
    Select(false);
}

void ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::Select(bool selected) {
    if (_selectedObj) _selectedObj->SetActive(selected);
}

// The mark's own active state is the only record of the selection, so there is no separate flag to
// keep in step; a tile without the mark counts as not selected.
bool ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::p_isSelected() const { return _selectedObj && _selectedObj->ActiveSelf(); }

// Tells what the last SetData was given, not what the player holds now: after a draw the tile must
// be filled again.
bool ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::p_isCleared() const { return _clearObj && _clearObj->ActiveSelf(); }

// Only the types listed open the popup, and a click on another type does nothing. A new goods type
// needs its own case here to be shown.
void ZuUIL_Tecgnology_ConfirmedPickUp_SubItem::OnClickGoods() {
    switch (_pickUpEventGoods.rewardGoods.goodsType()) {
    case GoodsType::CHARACTER_SKIN:
    case GoodsType::LIVE2D_SKIN:
    case GoodsType::LIVE2D_SKIN_TICKET:
    case GoodsType::FURNITURE:
    case GoodsType::BACKGROUND:
    case GoodsType::ANNOUNCE:
    case GoodsType::LANTERN:
    case GoodsType::CHARACTER_VOICE:
    case GoodsType::EMOTICON:
    case GoodsType::AVATAR:
    case GoodsType::MONOLOGUE:
    case GoodsType::RESEARCHER_TITLE:
    case GoodsType::OFFLINE:
        if (auto* popup = ZuUIPopupManager::Instance().p_purchase()) {
            // Only the goods are set, the other fields keep their defaults. The data travels in a
            // std::any, which gives it back only as exactly this type, so the popup has to ask for
            // PopupData.
            ZuUIL_Purchase_Popup::PopupData data;
            data.goods = _pickUpEventGoods.rewardGoods;
            popup->SetData(std::any(data));
        }
        break;
    default: break;
    }
}

// --- the information panel ---

void ZuUIL_Tecgnology_ConfirmedPickUp_Info::Build(pf::SceneObject& root, std::size_t priceRows,
                                                  std::size_t chanceRows) {
    using namespace dw::templates;
    Button(root, "Button_Back", 400, 300, 20);
    pf::SceneObject* price = Place(root, "Price", -300, 0);
    Caption(*price, "Label_Title", 0, 250, 20);
    pf::SceneObject* grid = Place(*price, "Grid_Info", 0, 200);
    // The number of rows is settled here. The update methods fill just the rows that exist, so an
    // event with more prices than priceRows shows the first ones only.
    for (std::size_t i = 0; i < priceRows; ++i) {
        // Names count from 1 and rows lie 40 apart: i = 2 makes Row_3 at -80. InitComponent
        // collects rows by their order under the grid, not by name.
        pf::SceneObject* row = Place(*grid, ("Row_" + std::to_string(i + 1)).c_str(), 0, -40.f * i);
        Caption(*row, "Label_Title", -80, 0, 20);
        Caption(*row, "Label_Gem", 80, 0, 20);
    }
    pf::SceneObject* probability = Place(root, "Probability", 200, 0);
    Caption(*probability, "Label_Title", 0, 250, 20);
    pf::SceneObject* header = Place(*probability, "UIL_Technology_GachaInfoItem_Info", 0, 220);
    for (const char* column : {"Label_Type", "Label_Name", "Label_Prob"}) Caption(*header, column, 0, 0, 20);
    pf::SceneObject* rows = Place(*probability, "Grid", 0, 180);
    // Same scheme at a spacing of 36: i = 2 makes Row_3 at -72. A box with more prizes than
    // chanceRows loses the end of the sorted list, which holds its likeliest prizes.
    for (std::size_t i = 0; i < chanceRows; ++i) {
        pf::SceneObject* row = Place(*rows, ("Row_" + std::to_string(i + 1)).c_str(), 0, -36.f * i);
        // These repeat the header's label names, which is harmless because each lookup starts from
        // its own header or row object.
        Caption(*row, "Label_Type", -150, 0, 20);
        Caption(*row, "Label_Name", 0, 0, 20);
        Caption(*row, "Label_Prob", 150, 0, 20);
    }
    pf::SceneObject* summary = Place(root, "Summary", 0, -250);
    for (const char* label : {"Label_Title", "Label_Guide_01", "Label_Guide_02", "Label_Guide_03"})
        Caption(*summary, label, 0, 0, 20);
    root.AddComponent<ZuUIL_Tecgnology_ConfirmedPickUp_Info>();
}

// The flag makes later calls do nothing; a second pass would append every row again and register
// the back button's click twice. UpdateData does not call this itself, and without it finds no
// rows to fill.
void ZuUIL_Tecgnology_ConfirmedPickUp_Info::InitComponent() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_Tecgnology_ConfirmedPickUp_Info> me(this);
    ZuUIButton::EventClick(self, "Button_Back", [me] {
        if (me) me->Close();
    });
    pf::SceneObject* price = ZuObjectFinder::FindChild(self, "Price");
    pf::SceneObject* probability = ZuObjectFinder::FindChild(self, "Probability");
    pf::SceneObject* summary = ZuObjectFinder::FindChild(self, "Summary");
    // Skips the text when its section was not found, so a template lacking one still gets the
    // rest.
    const auto text = [](pf::SceneObject* at, const char* child, const char* key) {
        if (at) ZuUIComponent::SetLabel(at->transform(), child, LocalizationDB::Dynamic(key));
    };
    text(price, "Label_Title", "DECIDED_PICKUP_PRICE_TABLE_TITLE");
    text(probability, "Label_Title", "DECIDED_PICKUP_ROULETTE_TABLE_TITLE");
    text(summary, "Label_Title", "DECIDED_PICKUP_01");
    text(summary, "Label_Guide_01", "DECIDED_PICKUP_HELP_TOOLTIP_01");
    text(summary, "Label_Guide_02", "DECIDED_PICKUP_DESC_01");
    text(summary, "Label_Guide_03", "DECIDED_PICKUP_DESC_02");
    // Each direct child counts as a row, and its position decides the price it shows: child 0 is
    // the first draw. Any other object placed under this grid would use up a price.
    if (pf::SceneObject* grid = price ? ZuObjectFinder::FindChild(price, "Grid_Info") : nullptr)
        for (int i = 0; i < grid->transform()->ChildCount(); ++i) {
            pf::SceneObject* row = grid->transform()->GetChild(i)->gameObject();
            _infoPriceItems.push_back({pickupbox::Find<pf::ui::Label>(row, "Label_Title"), pickupbox::Find<pf::ui::Label>(row, "Label_Gem")});
        }
    if (pf::SceneObject* header =
            probability ? ZuObjectFinder::FindChild(probability, "UIL_Technology_GachaInfoItem_Info") : nullptr) {
        text(header, "Label_Type", "상품 종류");
        text(header, "Label_Name", "상품명");
        text(header, "Label_Prob", "획득 확률");
    }
    // Position matters here too: child 0 gets the prize with the lowest base chance.
    if (pf::SceneObject* grid = probability ? ZuObjectFinder::FindChild(probability, "Grid") : nullptr)
        for (int i = 0; i < grid->transform()->ChildCount(); ++i) {
            pf::SceneObject* row = grid->transform()->GetChild(i)->gameObject();
            _prob_gachaInfo_itemList.push_back({pickupbox::Find<pf::ui::Label>(row, "Label_Type"), pickupbox::Find<pf::ui::Label>(row, "Label_Name"),
                                                pickupbox::Find<pf::ui::Label>(row, "Label_Prob")});
        }
}

// Shows the box as it is at this moment and does not follow later changes, so it has to be called
// again after a draw.
void ZuUIL_Tecgnology_ConfirmedPickUp_Info::UpdateData() {
    UpdatePriceInfos();
    UpdateProbability();
}

// The event pointer is used within this call only, as a later reply may drop the list it leads
// into.
void ZuUIL_Tecgnology_ConfirmedPickUp_Info::UpdatePriceInfos() {
    const PickUpApi::PickUpEvent* event = ZuPickUpDraw::CurrentEvent();
    const std::vector<float> prices = event ? event->price() : std::vector<float>{};
    for (std::size_t i = 0; i < _infoPriceItems.size(); ++i) {
        char number[24]; // room for any size_t
        // The text keys count from 01 with at least two digits: row 0 asks for the key ending in
        // 01, row 11 for the one ending in 12.
        std::snprintf(number, sizeof number, "%02zu", i + 1);
        ZuUIComponent::SetLabel(_infoPriceItems[i].titleLabel.Get(),
                                LocalizationDB::Dynamic(std::string("DECIDED_PICKUP_PRICE_TABLE_COUNT_") + number));
        // A row past the price list stays empty rather than showing a price
        // the event does not have.
        ZuUIComponent::SetLabel(_infoPriceItems[i].gemLabel.Get(), i < prices.size() ? pf::ToString(prices[i]) : "");
    }
}

// Takes a fraction, not a percentage: 0.25 becomes 25 before it is formatted with two decimals.
std::string ZuUIL_Tecgnology_ConfirmedPickUp_Info::ChanceText(float chance) {
    return StringUtil::GetNumberToDecimalPlace(chance * 100.f, 2, true) + "%";
}

// Rows are ordered by base chance, which draws don't change, so a prize keeps its row while the
// box runs and only its colour and displayed chance change. Example: for 0.1, 0.3 and 0.6 with the
// last drawn, the first two rows show 25 and 75 percent and the third turns grey with no chance.
void ZuUIL_Tecgnology_ConfirmedPickUp_Info::UpdateProbability() {
    const PickUpApi::PickUpEvent* event = ZuPickUpDraw::CurrentEvent();
    std::vector<PickUpApi::PickUpEventGoods> sorted = event ? event->goodsList() : std::vector<PickUpApi::PickUpEventGoods>{};
    // The sort works on a copy and keeps the box's order among equal chances: 0.02, 0.01, 0.02
    // gives the second prize, then the first, then the third.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.prob < b.prob; });
    for (std::size_t i = 0; i < _prob_gachaInfo_itemList.size(); ++i) {
        const ChanceRow& row = _prob_gachaInfo_itemList[i];
        // Spare rows are blanked rather than skipped, or they would keep text from an earlier,
        // longer list.
        if (i >= sorted.size()) {
            for (pf::ui::Label* label : {row.type.Get(), row.name.Get(), row.chance.Get()})
                ZuUIComponent::SetLabel(label, "");
            continue;
        }
        const PickUpApi::PickUpEventGoods& goods = sorted[i];
        const bool drawn = ZuPickUpDraw::IsGetItem(goods);
        const pf::Color32 colour = drawn ? pf::Color32{143, 143, 143, 255}
                                         : RouletteGoodsGradeExtend::GetLabelColor(goods.grade);
        ZuUIComponent::SetLabel(row.type.Get(), GoodsTypeExtension::GetName(goods.rewardGoods.goodsType()));
        ZuUIComponent::SetLabel(row.name.Get(), GoodsTexts::GetName(goods.rewardGoods));
        // GetProbability would still return a number for a drawn prize, so the text is left empty
        // here.
        ZuUIComponent::SetLabel(row.chance.Get(), drawn ? "" : ChanceText(ZuPickUpDraw::GetProbability(goods)));
        for (pf::ui::Label* label : {row.type.Get(), row.name.Get(), row.chance.Get()})
            if (label) label->SetColor32(colour);
    }
}

void ZuUIL_Tecgnology_ConfirmedPickUp_Info::Close() {
    // The panel is only hidden. Its rows and click handler stay, and opening it again needs no new
    // InitComponent, just UpdateData for fresh values.
    gameObject()->SetActive(false);
    pickupbox::ShowLobbyNaviBar(true);
}
