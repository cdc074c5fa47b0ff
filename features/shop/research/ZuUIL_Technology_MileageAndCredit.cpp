/*
 * Lists the products of one purchase method and narrows them by goods kind. UpdateData stores the
 * method, rebuilds the drop-down and selects the whole list; a later pick comes back through
 * SelectDropDown, which sets the caption and has UpdateProducts filter, sort and pass the result
 * to the scroll view. InitDropDown and UpdateProducts each ask the product manager again for
 * _curPurchaseMethod, so that field must be set before either runs.
 */
#include "features/shop/research/ZuUIL_Technology_MileageAndCredit.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/GoodsTypeExtension.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/ZuUIL_Technology_Item.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::GoodsTypeExtension;
using Duskwarden::Model::Product;
using Duskwarden::Model::PurchaseMethod;

// A product without goods counts as NONE, so it adds no entry to the drop-down.
GoodsType KindOf(const Product& product) { return product.goods ? product.goods->goodsType() : GoodsType::NONE; }

bool IsSkinKind(GoodsType type) { return type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN; }

} // namespace

void ZuUIL_Technology_MileageAndCredit::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The drop-down button's caption takes depth + 1 so that it draws over the button's own
    // sprite.
    constexpr int depth = 12;
    pf::SceneObject* boxButton = Hit<pf::ui::Sprite>(root, "Button_DropDown", 400, 260, 240, 40, depth)->gameObject();
    Caption(*boxButton, "Label_DropDown", 0, 0, depth + 1);
    pf::SceneObject* top = Place(root, "ListTop", 400, 240);
    pf::SceneObject* list = Place(*top, "UIL_DropDown_View", 0, 0);
    ZuUIL_DropDown_Panel::BuildTemplate(*list, 240, 40, top->transform());
    Caption(root, "Label_Time", -400, 260, depth);

    pf::SceneObject* view = Place(root, "ScrollView", 0, -20);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetDepth(6);
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 1200.f, 480.f});
    auto* grid = Place(*view, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 190;
    grid->cellHeight = 250;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    root.AddComponent<ZuUIL_Technology_MileageAndCredit>();
    root.SetActive(false);
}

void ZuUIL_Technology_MileageAndCredit::Awake() { EnsureInit(); }

// Runs its body once, from Awake or from UpdateData, whichever comes first. BuildTemplate leaves
// the object inactive, so UpdateData does not count on Awake having run.
void ZuUIL_Technology_MileageAndCredit::EnsureInit() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_Technology_MileageAndCredit> self(this);
    ZuUIButton::EventClick(go, "Button_DropDown", [self] {
        if (self) self->OnClick_Btn_DropDown();
    });
    ZuObjectFinder::FindComponent(go, "Label_DropDown", _selectedDropBoxLabel, true);
    ZuObjectFinder::FindComponent(go, "UIL_DropDown_View", _dropDown, true);
    if (_dropDown) _dropDown->Init();
    _mileageTimeLabel = pf::Ref(ZuObjectFinder::FindChild(go, "Label_Time"));
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, true);
    if (_scrollView) _scrollView->SetTemplate(std::string(ZuUIL_Technology_Item::TEMPLATE_NAME));
}

void ZuUIL_Technology_MileageAndCredit::Start() {
    if (!_dropDown) return;
    pf::Ref<ZuUIL_Technology_MileageAndCredit> self(this);
    // The callback gets a boxed enum value, so it lands in the EnumRef overload, which unpacks it
    // before the typed one runs.
    _dropDown->SetItemClickCallback([self](const dw::EnumRef& type) {
        if (self) self->SelectDropDown(type);
    });
}

void ZuUIL_Technology_MileageAndCredit::UpdateData(PurchaseMethod purchaseMethod) {
    EnsureInit();
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    if (_dropDown) _dropDown->gameObject()->SetActive(false);
    if (_mileageTimeLabel) _mileageTimeLabel->SetActive(false);
    // Both calls below read this field; storing it later would fill the drop-down and the list
    // from the previous method.
    _curPurchaseMethod = purchaseMethod;
    InitDropDown();
    SelectDropDown(GoodsType::NONE);
}

void ZuUIL_Technology_MileageAndCredit::InitDropDown() {
    std::vector<GoodsType> kinds;
    for (const Product& product : ZuProductManager::Instance().GetAvailableProducts(_curPurchaseMethod)) {
        const GoodsType kind = KindOf(product);
        if (kind == GoodsType::NONE) continue;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    // One skin entry stands for both skin kinds: {LIVE2D_SKIN, CHARACTER_SKIN} becomes
    // {CHARACTER_SKIN}. With LIVE2D_SKIN alone on sale nothing is erased and it keeps an entry
    // under its own name.
    const bool hasSkin = std::find(kinds.begin(), kinds.end(), GoodsType::CHARACTER_SKIN) != kinds.end();
    if (hasSkin) kinds.erase(std::remove(kinds.begin(), kinds.end(), GoodsType::LIVE2D_SKIN), kinds.end());
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](GoodsType x, GoodsType y) { return GoodsTypeExtension::Compare(x, y) < 0; });

    _dropDownEntries.clear();
    // Added after the sort, so the whole-list entry comes first whatever kinds follow. It is there
    // even when nothing is on sale.
    _dropDownEntries.push_back({dw::EnumObject::Make(GoodsType::NONE), GetDropDownText(GoodsType::NONE)});
    for (GoodsType kind : kinds) _dropDownEntries.push_back({dw::EnumObject::Make(kind), GetDropDownText(kind)});
    if (_dropDown) _dropDown->SetData(_dropDownEntries, pf::ui::LabelAlignment::Left);
}

std::string ZuUIL_Technology_MileageAndCredit::GetDropDownText(GoodsType type) {
    if (type == GoodsType::CHARACTER_SKIN) return LocalizationDB::Dynamic("한정 스킨");
    if (type == GoodsType::NONE) return LocalizationDB::Dynamic("전체 보기");
    return LocalizationDB::Dynamic("GoodsType/Name/" + std::string(PfEnumTable(type).ToString(type)));
}

void ZuUIL_Technology_MileageAndCredit::SelectDropDown(const dw::EnumRef& type) {
    // An empty reference and a value of another enum both end as nullopt, and the caption and list
    // then keep the previous choice.
    const std::optional<GoodsType> kind = type ? type->As<GoodsType>() : std::nullopt;
    if (!kind) return;
    SelectDropDown(*kind);
}

void ZuUIL_Technology_MileageAndCredit::SelectDropDown(GoodsType type) {
    if (_selectedDropBoxLabel) _selectedDropBoxLabel->SetText(GetDropDownText(type));
    UpdateProducts(type);
}

void ZuUIL_Technology_MileageAndCredit::UpdateProducts(GoodsType goodsType) {
    std::vector<Product> products = ZuProductManager::Instance().GetAvailableProducts(_curPurchaseMethod);
    // A kind outside the sort order removes nothing, and the list stays whole.
    if (GoodsTypeExtension::IsContainsGoodsTypeInSortOrder(goodsType)) {
        std::erase_if(products, [goodsType](const Product& product) {
            const GoodsType kind = KindOf(product);
            // Either skin kind keeps both: CHARACTER_SKIN lets LIVE2D_SKIN products through as
            // well, matching the merged drop-down entry. Other kinds need an exact match.
            return IsSkinKind(goodsType) ? !IsSkinKind(kind) : kind != goodsType;
        });
    }
    std::sort(products.begin(), products.end(), &SortFunc);
    _products = products;
    if (_scrollView) _scrollView->SetData(_products, true);
}

// A strict ordering, as std::sort requires: two products with equal kind and id give false both
// ways. Ids compare character by character, so within one kind "a10" lists before "a9", because
// '1' is less than '9'.
bool ZuUIL_Technology_MileageAndCredit::SortFunc(const Product& x, const Product& y) {
    const int kind = GoodsTypeExtension::Compare(KindOf(x), KindOf(y));
    if (kind != 0) return kind < 0;
    // Ordinal, so the order does not follow the device's culture.
    return x.productId < y.productId;
}

void ZuUIL_Technology_MileageAndCredit::OnClick_Btn_DropDown() {
    if (!_dropDown) return;
    pf::SceneObject* list = _dropDown->gameObject();
    // Flips the list's own active flag, so a second click closes it again.
    list->SetActive(!list->ActiveSelf());
}
