/*
 * Runs the shop's pages: they gather products from tables and managers, sort or filter them, and
 * hand the lists to category blocks or to a wrap list. Except on the item page, opening goes
 * through the base _ChangePart, which subscribes to the purchase manager's refresh signal and then
 * calls SetData; closing or destroying a page unsubscribes it. Block pages keep their blocks
 * between refills and bracket each refill with BeginFill and EndFill, which hides the blocks that
 * dropped out. The skin and voice pages show a filtered list and rebuild it on each choice or
 * refresh. Callbacks that may run late hold a Ref and check the page first.
 */
#include "features/shop/screens/ZuUIL_ShopPart.h"

#include <algorithm>
#include <any>
#include <string>
#include <tuple>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsTypeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ZuUIL_Shop.h"
#include "features/shop/screens/ZuUIL_ShopBannerViewer.h"
#include "features/shop/screens/ZuUIL_ShopCategoryItem.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "net/api/CharacterApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Table.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::CharacterSkin;
using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::GoodsTypeExtension;
using Duskwarden::Model::NewProduct;
using Duskwarden::Model::NewProductType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::Promotion;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::UserDailyProduct;
using Duskwarden::Model::ZuE_CharacterClass;
using Duskwarden::Model::ZuProductConfig;
using SkinFilter = ZuUIL_ShopPart_Skin::ZuE_SkinFilteringType;
using VoiceFilter = ZuE_VoicePackFilteringType;
using DropDownData = ZuUIL_DropDown_Panel::DropDownData;

constexpr const char* kShopNoticeKey = "try_to_pay_IAP_popup_shop";

const ProductDB* ProductTable() { return GameDB::product(); }

// Accepts null, so callers can pass the Get() of a block that was never made.
void HideBlock(ZuUIL_ShopCategoryItem* block) {
    if (block && block->gameObject()->ActiveSelf()) block->gameObject()->SetActive(false);
}

// Characters count as owned only outright, never on trial.
bool OwnsCharacter(std::int32_t characterClass) {
    // Class 0 stands for no class, which is what SkinClass returns when it finds none, so it
    // counts as not owned.
    return characterClass != 0 &&
           ZuPlayerInfo::Get().IsOwnCharacter(static_cast<ZuE_CharacterClass>(characterClass), true);
}

void ShowShopNotice() {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(kShopNoticeKey, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
}

// ---- skins

std::int32_t SkinClass(const CharacterSkin& skin) {
    // A skin record may carry no class. The character table is then asked by skin type, and 0
    // comes back when that finds nothing either.
    if (skin.characterClass != 0) return skin.characterClass;
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = characters ? characters->FindClassDataBySkinType(skin.characterSkinType, false) : nullptr;
    return row ? row->characterNum : 0;
}

// Any record counts, whatever its owned flag says; a caller that needs real ownership has to test
// the flag itself.
bool PlayerHasSkinRecord(std::int32_t skinType) {
    const auto& skins = ZuPlayerInfo::Get().p_characterSkins;
    return skins && std::any_of(skins->begin(), skins->end(),
                                [&](const CharacterSkin& s) { return s.characterSkinType == skinType; });
}

// Null both without a product table and when the lookup finds nothing; the filters treat either as
// not sold in the shop.
const Product* SkinProduct(std::int32_t skinType) {
    const ProductDB* table = ProductTable();
    return table ? table->FindCharacterSkin(skinType) : nullptr;
}

void SortBySkinType(std::vector<CharacterSkin>& list) {
    std::stable_sort(list.begin(), list.end(), [](const CharacterSkin& a, const CharacterSkin& b) {
        return a.characterSkinType < b.characterSkinType;
    });
}

// ---- voice packs

std::int32_t VoiceSkinCode(const Product& product) {
    // Goes from the product's goods subType through the voice table to a skin code. A product
    // without goods or without a voice row gives 0, which OwnsVoiceCharacter reads as not owned.
    const ProductDB* table = ProductTable();
    const CharacterVoiceType* voice = table && product.goods ? table->FindCharacterVoice(product.goods->subType()) : nullptr;
    return voice ? voice->p_skinCode() : 0;
}

// Takes two hops, from voice to skin code and from skin code to class row. A missing link on the
// way answers false, which keeps the pack out of the BUY filter.
bool OwnsVoiceCharacter(const Product& product) {
    const std::int32_t skinCode = VoiceSkinCode(product);
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = characters && skinCode != 0 ? characters->FindClassDataBySkinType(skinCode, false) : nullptr;
    return row && OwnsCharacter(row->characterNum);
}

void SortBySkinCode(std::vector<Product>& list) {
    // The codes are looked up once per pack instead of at each comparison. Packs A, B, C with
    // codes 30, 10, 30 come out as B, A, C, because the stable sort keeps A ahead of C.
    std::vector<std::pair<std::int32_t, Product>> keyed;
    keyed.reserve(list.size());
    // std::move is only a cast here: p is emptied inside the pair's constructor, after
    // VoiceSkinCode(p) has returned, in whatever order the arguments are evaluated.
    for (Product& p : list) keyed.emplace_back(VoiceSkinCode(p), std::move(p));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (auto& [code, p] : keyed) list.push_back(std::move(p));
}

} // namespace

// ================================================================ the contract

ZuUIL_Shop* ZuUIL_ShopPart::Shop() const { return dynamic_cast<ZuUIL_Shop*>(p_scene()); }

void ZuUIL_ShopPart::Init(ZuUIScrollView* scrollView) { _bindScrollView = pf::Ref<ZuUIScrollView>(scrollView); }

void ZuUIL_ShopPart::_ChangePart() {
    // A page shown twice without being left in between still refills once.
    ZuPurchaseManager::Instance().onRefresh.AddIfAbsent(this, &ZuUIL_ShopPart::RaiseRefresh);
    _isRefreshSubscribed = true;
    if (ZuUIL_Shop* shop = Shop()) shop->_ChangeScene(shop->p_curPart());
    // Virtual, so the page's own fill runs here. For the skin and voice pages that is the filtered
    // list as the last visit left it, empty at first; a new one comes when a combo box entry is
    // selected.
    SetData();
}

void ZuUIL_ShopPart::_ClosePart() { Unsubscribe(); }

void ZuUIL_ShopPart::OnDestroy() {
    // The manager outlives the lobby's screens: a handler left behind would
    // call a destroyed page.
    Unsubscribe();
    ZuUIPart::OnDestroy();
}

// Goes by the page's own flag, so closing and then destroying a page removes the handler once, and
// a page that was never subscribed leaves the manager alone.
void ZuUIL_ShopPart::Unsubscribe() {
    if (!_isRefreshSubscribed) return;
    ZuPurchaseManager::Instance().onRefresh.Remove(this, &ZuUIL_ShopPart::RaiseRefresh);
    _isRefreshSubscribed = false;
}

// The base fill puts in no data, it only schedules a relayout for the next frame. Pages that want
// this call it at the end of their own SetData.
void ZuUIL_ShopPart::SetData() {
    // Routines stop with a hidden object; a hidden page has nothing to lay out.
    if (gameObject()->ActiveInHierarchy()) StartRoutine(RepositionNextFrame());
}

pf::Routine ZuUIL_ShopPart::RepositionNextFrame() {
    // The wait lets the blocks made and filled in this frame settle before the layout. The view is
    // read from its Ref after the wait, as it may be gone by then.
    co_await pf::NextFrame{};
    if (ZuUIScrollView* view = _bindScrollView.Get()) view->RePosition(false);
}

// ================================================================ the block pages

void ZuUIL_ShopTablePart::Init(ZuUIScrollView* scrollView) {
    ZuUIL_ShopPart::Init(scrollView);
    // When no table is found, _uiTable stays null and CreateCategory puts new blocks under the
    // page itself.
    if (scrollView) ZuObjectFinder::FindComponentInChild(scrollView->gameObject(), _uiTable, false);
}

void ZuUIL_ShopTablePart::_ClosePart() {
    ZuUIL_ShopPart::_ClosePart();
    // Blocks left active would stand among those of the next page, which uses the same table. Only
    // listed blocks are reached, so a fill has to list each block it shows.
    for (const auto& block : _categoryList) HideBlock(block.Get());
}

ZuUIL_ShopCategoryItem* ZuUIL_ShopTablePart::CreateCategory() {
    pf::SceneObject* parent = _uiTable ? _uiTable->gameObject() : gameObject();
    auto* block = ZuUIManager::Instance().CreateUI<ZuUIL_ShopCategoryItem>(
        parent, ZuUIL_ShopPart::SHOP_CATEGORY_ITEM_TEMPLATE, false);
    if (!block) {
        ZuLogger::LogError(std::string("[ZuUIL_ShopPart] no block from ") + SHOP_CATEGORY_ITEM_TEMPLATE);
        return nullptr;
    }
    // Done here so that a block is initialised before its first SetData; callers get either a
    // block ready to fill or null.
    block->Init();
    return block;
}

// Sets the last fill's blocks aside for EndFill to compare. The two must be paired: a second
// BeginFill in between would overwrite the set-aside list, and its blocks would stay visible.
void ZuUIL_ShopTablePart::BeginFill() {
    _previousList = std::move(_categoryList);
    // A moved-from vector isn't promised to be empty, so it is cleared explicitly.
    _categoryList.clear();
}

void ZuUIL_ShopTablePart::EndFill() {
    // With A, B and C listed before and A and C now, only B is hidden. A and C aren't switched off
    // and on again.
    for (const auto& old : _previousList)
        if (std::none_of(_categoryList.begin(), _categoryList.end(), [&](const auto& b) { return b.Get() == old.Get(); }))
            HideBlock(old.Get());
    _previousList.clear();
}

// The subscription tells that this page is the open one, the hierarchy that it can be seen. Late
// answers need both before they refill.
bool ZuUIL_ShopTablePart::IsShown() const { return p_isRefreshSubscribed() && gameObject()->ActiveInHierarchy(); }

// ---------------------------------------------------------------- recommend

void ZuUIL_ShopPart_Recommend::SetData() {
    // A block enters the list only when this pass fills it; one made earlier but skipped now is
    // hidden by EndFill.
    BeginFill();

    // Made once and kept. If creation fails the Ref stays empty, so the next refill tries again
    // and this one goes on without a banner.
    if (!_shopBannerViewer) {
        pf::SceneObject* parent = _uiTable ? _uiTable->gameObject() : gameObject();
        if (auto* viewer = ZuUIManager::Instance().CreateUI<ZuUIL_ShopBannerViewer>(parent, SHOP_BANNER_VIEWER_TEMPLATE,
                                                                                  false)) {
            _shopBannerViewer = pf::Ref<ZuUIL_ShopBannerViewer>(viewer);
            viewer->Init();
        }
    }
    if (ZuUIL_ShopBannerViewer* viewer = _shopBannerViewer.Get()) {
        viewer->SetData(ZuE_CATEGORY_TYPE::BANNER, std::any());
        _categoryList.emplace_back(viewer);
    }

    if (!_dailyProductCategory) _dailyProductCategory = pf::Ref<ZuUIL_ShopCategoryItem>(CreateCategory());
    if (ZuUIL_ShopCategoryItem* daily = _dailyProductCategory.Get()) {
        std::vector<UserDailyProduct> deals;
        for (const UserDailyProduct& deal : ZuProductManager::Instance().GetDailyProductList())
            if (GoodsTypeExtension::IsDailyShopType(deal.buyGoodsType, &deal)) deals.push_back(deal);
        // std::any gives its value back only by exact type, so a change to the element type here
        // has to be matched where the block reads it. The same holds for the id lists and package
        // tuples below.
        daily->SetData(ZuE_CATEGORY_TYPE::DAILY, std::any(deals));
        daily->SetTimer();
        _categoryList.emplace_back(daily);
    }

    ZuProductManager& products = ZuProductManager::Instance();
    // With no new products or no promotions at all, the matching blocks are skipped, and EndFill
    // hides those shown before.
    if (!products.GetNewProducts().empty()) {
        if (products.IsExistSpecialProducts()) FillNewProducts(_specialProductCategory, NewProductType::SPECIAL);
        if (products.IsExistNewProducts()) FillNewProducts(_newProductCategory, NewProductType::NEW);
    }
    if (!products.GetPromotions().empty()) {
        FillSale(_saleCharacterCategory, GoodsType::CHARACTER);
        FillSale(_saleSkinCategory, GoodsType::CHARACTER_SKIN);
    }

    // The sibling order is settled in this frame, before the relayout that the base schedules for
    // the next one.
    OrderBlocks();
    EndFill();
    ZuUIL_ShopPart::SetData();
}

// Gathers all ids of the type, whether or not they are within their period. The period only
// decides if a first block gets made: with two ids, both outside it, no block is created, but a
// block that already exists receives both.
void ZuUIL_ShopPart_Recommend::FillNewProducts(pf::Ref<ZuUIL_ShopCategoryItem>& block, NewProductType type) {
    std::vector<std::string> ids;
    bool anyWithinPeriod = false;
    for (const NewProduct& product : ZuProductManager::Instance().GetNewProducts()) {
        if (product.type != type) continue;
        ids.push_back(product.productId);
        anyWithinPeriod = anyWithinPeriod || product.IsWithinPeriod();
    }
    if (!block) {
        if (!anyWithinPeriod) return;
        // The parameter refers to the page's member, so the new block is kept and reused by later
        // fills.
        block = pf::Ref<ZuUIL_ShopCategoryItem>(CreateCategory());
        if (!block) return;
    }
    block->SetData(type == NewProductType::SPECIAL ? ZuE_CATEGORY_TYPE::SPECIAL : ZuE_CATEGORY_TYPE::NEW,
                   std::any(ids));
    _categoryList.push_back(block);
}

void ZuUIL_ShopPart_Recommend::FillSale(pf::Ref<ZuUIL_ShopCategoryItem>& block, GoodsType goodsType) {
    const ProductDB* table = ProductTable();
    if (!table) return;
    std::vector<std::string> ids;
    std::optional<Promotion> first;
    for (const Promotion& promotion : ZuProductManager::Instance().GetPromotions()) {
        // The lookup by type and id doubles as the filter: a promotion whose product isn't found
        // under goodsType is passed over.
        const Product* product = table->FindIdByType(goodsType, promotion.productId);
        if (!product) continue;
        if (!first) first = promotion;
        ids.push_back(promotion.productId);
    }
    if (ids.empty()) return;
    if (!block) block = pf::Ref<ZuUIL_ShopCategoryItem>(CreateCategory());
    if (!block) return;
    block->SetData(goodsType == GoodsType::CHARACTER ? ZuE_CATEGORY_TYPE::SALE_CHARACTER : ZuE_CATEGORY_TYPE::SALE_SKIN,
                   std::any(ids));
    // Some id was found, so first holds a value. The block has one timer for all its products,
    // taken from the first match in list order: ends on day 5 and then day 2 make it run to day 5.
    if (first->endDtm) block->SetTimer(*first->endDtm);
    _categoryList.push_back(block);
}

void ZuUIL_ShopPart_Recommend::OrderBlocks() {
    std::vector<pf::Transform*> blocks;
    const ZuUIL_ShopCategoryItem* order[] = {_shopBannerViewer.Get(),       _dailyProductCategory.Get(),
                                             _specialProductCategory.Get(), _newProductCategory.Get(),
                                             _saleCharacterCategory.Get(),  _saleSkinCategory.Get()};
    // Each block made so far takes part, even one this fill skipped, so it has its right place
    // when it comes back.
    for (const ZuUIL_ShopCategoryItem* block : order)
        if (block) blocks.push_back(block->gameObject()->transform());
    // A block made later lands at the end of the table, which the other
    // pages' blocks share: the page's blocks take the places they hold now,
    // in the fixed order, and every other child keeps its place.
    std::vector<int> places;
    for (pf::Transform* t : blocks) places.push_back(t->GetSiblingIndex());
    std::sort(places.begin(), places.end());
    // With the banner at 4, the daily block at 1 and a sale block at 7, the places sort to 1, 4,
    // 7: the banner goes to 1, the daily block to 4, and the sale block stays at 7.
    for (std::size_t k = 0; k < blocks.size(); ++k) blocks[k]->SetSiblingIndex(places[k]);
}

void ZuUIL_ShopPart_Recommend::OnRefresh() {
    // The answer may come after the page has closed or been destroyed. The Ref covers the second
    // case and IsShown the first: a closed page must not refill, as its blocks share the table
    // with the open page's.
    pf::Ref<ZuUIL_ShopPart_Recommend> self(this);
    ZuProductManager::Instance().UpdateAllProduct([self](const ProductApi::ProductAllResult*) {
        if (self && self->IsShown()) self->SetData();
    });
}

// ---------------------------------------------------------------- packages

void ZuUIL_ShopPart_Package::_ChangePart() {
    ZuUIL_ShopPart::_ChangePart();
    // Runs after the base has filled the page, so the first view doesn't wait for the history.
    ZuProductManager::Instance().RefreshPackageHistory();
}

void ZuUIL_ShopPart_Package::SetData() {
    const ProductDB* table = ProductTable();
    const std::vector<const Product*> packs = table ? table->FindAllByType(GoodsType::PACK) : std::vector<const Product*>{};
    // Leaves before BeginFill, so the blocks of the last fill stay listed and _ClosePart can still
    // hide them.
    if (packs.empty()) {
        ZuLogger::SimpleTrace("allPackageList Count is Zero");
        return;
    }
    const ZuProductManager& products = ZuProductManager::Instance();
    std::vector<ZuUIL_ShopCategoryItem::LimitedPackageEntry> limited;
    std::vector<ZuUIL_ShopCategoryItem::PackageEntry> normal;
    for (const Product* product : packs) {
        if (!product->goods) continue;
        // The table can't be null here: without one, packs would be empty and the method would
        // have returned.
        const PackData* pack = table->FindPackData(product->goods->subType());
        if (!pack || pack->packDetailType == PackDetailType::NONE) continue;
        // The new-character pack row serves its one product only.
        if (pack->packDetailType == PackDetailType::NEW_CHARACTER &&
            ZuProductConfig::GetProductName(product->productId) != ProductName::NEW_CHARACTER_PACK)
            continue;
        // An ALWAYS pack is listed without a promotion. Any other condition needs a promotion
        // entry, whose end is passed on with the pack.
        if (pack->packCondition == PackCondition::ALWAYS) {
            normal.emplace_back(*product, *pack);
            continue;
        }
        const auto promotion = products.GetPromotion(product->productId);
        if (!promotion) continue;
        // A promotion without an end takes the current time, so there is a date to sort by; such a
        // pack comes ahead of those that end in the future.
        limited.emplace_back(*product, *pack, promotion->endDtm.value_or(pf::DateTime::Now()));
    }
    // Soonest end first: ends at 300, 100 and 200 ticks come out as 100, 200, 300, and equal ends
    // keep the table's order.
    std::stable_sort(limited.begin(), limited.end(), [](const auto& a, const auto& b) {
        return std::get<2>(a).Ticks() < std::get<2>(b).Ticks();
    });

    BeginFill();
    // An empty list hides a block made earlier and never creates one. The block comes in by
    // reference to the member Ref, so what is made here lasts for later fills.
    const auto fill = [this](pf::Ref<ZuUIL_ShopCategoryItem>& block, ZuE_CATEGORY_TYPE type, const std::any& list,
                             bool empty) {
        if (empty) {
            HideBlock(block.Get());
        } else {
            if (!block) block = pf::Ref<ZuUIL_ShopCategoryItem>(CreateCategory());
            if (block) block->SetData(type, list);
        }
        // An emptied block is listed although hidden, which does no harm: HideBlock passes over
        // what is already inactive.
        if (block) _categoryList.push_back(block);
    };
    fill(_limitedCategoryItem, ZuE_CATEGORY_TYPE::PACKAGE_LIMITED, std::any(limited), limited.empty());
    fill(_normalCategoryItem, ZuE_CATEGORY_TYPE::PACKAGE_NORMAL, std::any(normal), normal.empty());
    EndFill();
    // This page lays out its table at once and doesn't call the base SetData, so no relayout
    // routine is started.
    if (_uiTable) _uiTable->Reposition();
}

void ZuUIL_ShopPart_Package::OnRefresh() {
    pf::Ref<ZuUIL_ShopPart_Package> self(this);
    ZuProductManager::Instance().UpdateAllProduct([self](const ProductApi::ProductAllResult*) {
        if (self && self->IsShown()) self->SetData();
    });
}

// ---------------------------------------------------------------- gold and gems, items

void ZuUIL_ShopPart_IAP::SetData() {
    BeginFill();
    EndFill();
    // The table lists nothing of this page; its blocks belong to the others,
    // which hide them when they are left.
    if (ZuUIScrollView* view = _bindScrollView.Get()) view->Clear(false);
    ShowShopNotice();
}

// The base isn't called, so opening this page neither subscribes to the refresh signal nor runs a
// fill. Unsubscribe then finds its flag unset and returns at once.
void ZuUIL_ShopPart_Item::_ChangePart() {
    if (ZuUIScrollView* view = _bindScrollView.Get()) view->Clear(false);
    ShowShopNotice();
}

// ---------------------------------------------------------------- potentials

void ZuUIL_ShopPart_Potential::Init(ZuUIScrollView* scrollView) {
    ZuUIL_ShopTablePart::Init(scrollView);
    // The products are copied here once and refills only sort them into blocks again. Clearing
    // first keeps a second Init from doubling the list.
    _cachePotentialProductList.clear();
    if (const ProductDB* table = ProductTable())
        for (const Product* product : table->FindAllByType(GoodsType::POTENTIAL_SKILL))
            _cachePotentialProductList.push_back(*product);
}

void ZuUIL_ShopPart_Potential::SetData() {
    const ProductDB* table = ProductTable();
    std::vector<std::string> normalIds;
    std::vector<std::string> teamIds;
    for (const Product& product : _cachePotentialProductList) {
        const auto* row = table && product.goods ? table->FindPotentialSkillData(product.goods->subType()) : nullptr;
        if (!row) continue;
        // The team test comes first, so a team row goes to the team block whatever its specialty.
        // FINDBREAD_SPECIALTY is shut out of the normal block only.
        if (row->IsTeamMode()) teamIds.push_back(product.productId);
        else if (row->characterSpecialty != FINDBREAD_SPECIALTY) normalIds.push_back(product.productId);
    }
    BeginFill();
    const auto fill = [this](pf::Ref<ZuUIL_ShopCategoryItem>& block, ZuE_CATEGORY_TYPE type,
                             const std::vector<std::string>& ids) {
        // A first block needs something to show, but one that exists is handed an empty list too,
        // unlike on the package page, where the page hides it itself.
        if (!block && !ids.empty()) block = pf::Ref<ZuUIL_ShopCategoryItem>(CreateCategory());
        if (!block) return;
        // An empty list hides the block.
        block->SetData(type, std::any(ids));
        _categoryList.push_back(block);
    };
    fill(_normalPotentialCategory, ZuE_CATEGORY_TYPE::POTENTIAL_NORMAL, normalIds);
    fill(_teamPotentialCategory, ZuE_CATEGORY_TYPE::POTENTIAL_TEAM, teamIds);
    EndFill();
    ZuUIL_ShopPart::SetData();
}

// The products aren't asked for again, they stay as Init cached them; the blocks are just filled
// anew once the answer is in.
void ZuUIL_ShopPart_Potential::OnRefresh() {
    pf::Ref<ZuUIL_ShopPart_Potential> self(this);
    UserApi::RequestPotentialList([self](const UserApi::PotentialSkillListResult&) {
        if (self && self->IsShown()) self->SetData();
    });
}

// ================================================================ the wrap list pages

// ---------------------------------------------------------------- skins

void ZuUIL_ShopPart_Skin::Init(ZuUIScrollView* scrollView) {
    ZuUIL_ShopPart::Init(scrollView);
    if (scrollView) scrollView->SetTemplate(std::string("UIL_ShopItem"));
}

void ZuUIL_ShopPart_Skin::_ChangePart() {
    // The cache has to be ready before the combo box is set up, since selecting an entry runs
    // Filter over it.
    CacheGemSkins();
    ZuUIL_ShopPart::_ChangePart();
    // Each entry pairs a boxed enum value with its label. The value comes back through the
    // callback, where SelectComboBoxItem unboxes it, so both must use the same enum type.
    comboBoxItemList = {
        {dw::EnumObject::Make(SkinFilter::ALL), LocalizationDB::Dynamic("전체 보기")},
        {dw::EnumObject::Make(SkinFilter::BUY), LocalizationDB::Dynamic("구입할 수 있는 스킨만 보기")},
        {dw::EnumObject::Make(SkinFilter::OWN), LocalizationDB::Dynamic("보유하고 있는 스킨만 보기")},
        {dw::EnumObject::Make(SkinFilter::SALE), LocalizationDB::Dynamic("세일하고 있는 스킨만 보기")},
    };
    // The shop may hold the callback longer than this page lives, hence the Ref and the check
    // inside.
    pf::Ref<ZuUIL_ShopPart_Skin> self(this);
    if (ZuUIL_Shop* shop = Shop())
        shop->ShowWrapContentCategory(LocalizationDB::Dynamic("스킨"), comboBoxItemList,
                                      [self](const dw::EnumRef& type) {
                                          if (self) self->SelectComboBoxItem(type);
                                      });
}

void ZuUIL_ShopPart_Skin::SetData() {
    // Shows the filtered list as it stands; a change to the cache gets on screen only by way of
    // Filter.
    if (ZuUIScrollView* view = _bindScrollView.Get()) view->SetData(_filteredSkinList, true, false);
}

void ZuUIL_ShopPart_Skin::OnRefresh() {
    pf::Ref<ZuUIL_ShopPart_Skin> self(this);
    CharacterApi::RequestAllCharacterSkinList([self](const auto&) {
        // Tests the subscription alone and not IsShown, so a page that is open but out of view
        // still has its lists renewed.
        if (!self || !self->p_isRefreshSubscribed()) return;
        self->CacheGemSkins();
        self->Filter(self->_selectedFilter);
    });
}

void ZuUIL_ShopPart_Skin::SelectComboBoxItem(const dw::EnumRef& type) {
    // A null reference and a value of another enum type both end as nullopt, and the list on
    // screen stays as it was.
    const std::optional<SkinFilter> filter = type ? type->As<SkinFilter>() : std::nullopt;
    if (!filter) {
        ZuLogger::LogError("[ZuUIL_ShopPart_Skin.SelectComboBoxItem] type not same.");
        return;
    }
    Filter(*filter);
}

// Holds only skins whose product is bought with gems. The OWN and SALE filters read other lists,
// so skins sold in another way can turn up there.
void ZuUIL_ShopPart_Skin::CacheGemSkins() {
    _cacheAllGemSkinList.clear();
    for (const CharacterSkin& skin : ZuProductManager::Instance().GetAllSkinList()) {
        const Product* product = SkinProduct(skin.characterSkinType);
        if (product && product->purchaseMethod == PurchaseMethod::GEM) _cacheAllGemSkinList.push_back(skin);
    }
}

void ZuUIL_ShopPart_Skin::Filter(SkinFilter type) {
    // Remembered so that OnRefresh can apply the same choice to the new data.
    _selectedFilter = type;
    _filteredSkinList.clear();
    const CharacterDB* characters = GameDB::character();
    // Parent 0 counts as held, as no other skin is needed; otherwise a record of the parent is
    // enough.
    const auto parentHeld = [](std::int32_t parent) { return parent == 0 || PlayerHasSkinRecord(parent); };
    switch (type) {
    case SkinFilter::ALL: {
        _filteredSkinList = _cacheAllGemSkinList;
        // Each key false-first reads "wanted first": a total order, so the
        // stable sort keeps equal skins as the cache holds them.
        const auto key = [&](const CharacterSkin& s) {
            // Skin 12, buyable with its character owned and parent held, gives (false, false,
            // false, 12). It comes before skin 5, already owned, with (false, true, false, 5), and
            // that before skin 3 of a character the player lacks, with (true, false, false, 3).
            return std::make_tuple(!OwnsCharacter(SkinClass(s)), s.owned, !parentHeld(s.parentSkin),
                                   s.characterSkinType);
        };
        std::stable_sort(_filteredSkinList.begin(), _filteredSkinList.end(),
                         [&](const CharacterSkin& a, const CharacterSkin& b) { return key(a) < key(b); });
        break;
    }
    case SkinFilter::BUY:
        for (const CharacterSkin& skin : _cacheAllGemSkinList) {
            if (skin.owned || !OwnsCharacter(SkinClass(skin))) continue;
            // The parent is read from the skin table here, while the ALL order takes it from the
            // skin record. A skin without a table row is left out.
            const CharacterSkinData* row = characters ? characters->FindSkinData(skin.characterSkinType) : nullptr;
            if (row && parentHeld(row->p_parentSkin())) _filteredSkinList.push_back(skin);
        }
        SortBySkinType(_filteredSkinList);
        break;
    case SkinFilter::OWN:
        if (const auto& mine = ZuPlayerInfo::Get().p_characterSkins)
            for (const CharacterSkin& skin : *mine) {
                // The player's list can hold records of skins not owned, so the flag is tested.
                // Skins without a shop product and default skins aren't listed either.
                if (!skin.owned || !SkinProduct(skin.characterSkinType)) continue;
                const CharacterSkinData* row = characters ? characters->FindSkinData(skin.characterSkinType) : nullptr;
                if (row && !row->p_defaultSkin()) _filteredSkinList.push_back(skin);
            }
        SortBySkinType(_filteredSkinList);
        break;
    case SkinFilter::SALE:
        // Goes through all skins, so owned ones are listed too as long as their product has a
        // promotion.
        for (const CharacterSkin& skin : ZuProductManager::Instance().GetAllSkinList()) {
            const Product* product = SkinProduct(skin.characterSkinType);
            if (product && ZuProductManager::Instance().GetPromotion(product->productId))
                _filteredSkinList.push_back(skin);
        }
        SortBySkinType(_filteredSkinList);
        break;
    default:
        break;
    }
    SetData();
}

// ---------------------------------------------------------------- voice packs

void ZuUIL_ShopPart_VoicePack::Start() {
    ZuUIL_ShopPart::Start();
    if (ZuUIScrollView* view = _bindScrollView.Get()) view->SetTemplate(std::string("UIL_ShopItem"));
}

void ZuUIL_ShopPart_VoicePack::_ChangePart() {
    ZuUIL_ShopPart::_ChangePart();
    // Comes before the combo box is set up, as selecting an entry filters these lists.
    CacheVoicePacks();
    comboBoxItemList = {
        {dw::EnumObject::Make(VoiceFilter::ALL), LocalizationDB::Dynamic("전체 보기")},
        {dw::EnumObject::Make(VoiceFilter::BUY), LocalizationDB::Dynamic("구입할 수 있는 보이스팩만 보기")},
        {dw::EnumObject::Make(VoiceFilter::OWN), LocalizationDB::Dynamic("보유하고 있는 보이스팩만 보기")},
    };
    pf::Ref<ZuUIL_ShopPart_VoicePack> self(this);
    if (ZuUIL_Shop* shop = Shop())
        shop->ShowWrapContentCategory(LocalizationDB::Dynamic("GoodsType/Name/CHARACTER_VOICE"), comboBoxItemList,
                                      [self](const dw::EnumRef& type) {
                                          if (self) self->SelectComboBoxItem(type);
                                      });
}

void ZuUIL_ShopPart_VoicePack::SetData() {
    ZuUIScrollView* view = _bindScrollView.Get();
    if (!view) return;
    // The page is shown before its first frame: its card template may not
    // be set yet.
    if (!view->template_()) view->SetTemplate(std::string("UIL_ShopItem"));
    view->SetData(_filteredVoicePackList, true, false);
}

// Works from local data without a request, so it runs while the page is still subscribed and needs
// no Ref or IsShown test.
void ZuUIL_ShopPart_VoicePack::OnRefresh() {
    CacheVoicePacks();
    Filter(_selectedFilter);
}

void ZuUIL_ShopPart_VoicePack::SelectComboBoxItem(const dw::EnumRef& type) {
    const std::optional<VoiceFilter> filter = type ? type->As<VoiceFilter>() : std::nullopt;
    if (!filter) {
        ZuLogger::LogError("[ZuUIL_ShopPart_VoicePack.SelectComboBoxItem] type not same.");
        return;
    }
    Filter(*filter);
}

// Rebuilds both lists together, since the owned one is matched against the packs. Without a
// product table both stay empty, without an inventory only the owned one does.
void ZuUIL_ShopPart_VoicePack::CacheVoicePacks() {
    _voicePackList.clear();
    _ownVoicePackList.clear();
    const ProductDB* table = ProductTable();
    if (!table) return;
    // Packs without goods are dropped here, which is what lets the match below read p.goods
    // unchecked.
    for (const Product* product : table->FindAllByType(GoodsType::CHARACTER_VOICE))
        if (product->goods && product->purchaseMethod == PurchaseMethod::GEM) _voicePackList.push_back(*product);
    const ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    if (!inven) return;
    // A voice in the inventory that matches no gem-priced pack is ignored, so it doesn't appear
    // under OWN.
    for (const auto& goods : inven->GetInvenGoodsList(GoodsType::CHARACTER_VOICE))
        if (std::any_of(_voicePackList.begin(), _voicePackList.end(),
                        [&](const Product& p) { return p.goods->subType() == goods.subType(); }))
            _ownVoicePackList.push_back(goods);
}

// Compares the goods' subType and not the product id, so two products that give the same voice
// both count as owned.
bool ZuUIL_ShopPart_VoicePack::IsOwned(const Product& product) const {
    return product.goods && std::any_of(_ownVoicePackList.begin(), _ownVoicePackList.end(), [&](const Goods& goods) {
               return goods.subType() == product.goods->subType();
           });
}

void ZuUIL_ShopPart_VoicePack::Filter(VoiceFilter type) {
    _selectedFilter = type;
    _filteredVoicePackList.clear();
    switch (type) {
    case VoiceFilter::ALL: {
        // Here owning the pack weighs first, where the skins put the character first. An unowned
        // pack with code 20 whose character is owned, (false, false, false, 20), comes before one
        // with code 10 whose character isn't, (false, false, true, 10), and packs already owned
        // come last.
        std::vector<std::pair<std::tuple<bool, bool, bool, std::int32_t>, Product>> keyed;
        for (const Product& p : _voicePackList)
            keyed.emplace_back(std::make_tuple(IsOwned(p), p.purchaseMethod != PurchaseMethod::GEM,
                                               !OwnsVoiceCharacter(p), VoiceSkinCode(p)),
                               p);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [key, p] : keyed) _filteredVoicePackList.push_back(std::move(p));
        break;
    }
    case VoiceFilter::BUY:
        for (const Product& p : _voicePackList)
            if (p.purchaseMethod == PurchaseMethod::GEM && !IsOwned(p) && OwnsVoiceCharacter(p))
                _filteredVoicePackList.push_back(p);
        SortBySkinCode(_filteredVoicePackList);
        break;
    case VoiceFilter::OWN:
        // The owned list holds goods and the view wants products, so each is looked up by its
        // subType; one the table doesn't find is passed over.
        if (const ProductDB* table = ProductTable())
            for (const Goods& goods : _ownVoicePackList)
                if (const Product* p = table->FindType(GoodsType::CHARACTER_VOICE, goods.subType()))
                    _filteredVoicePackList.push_back(*p);
        SortBySkinCode(_filteredVoicePackList);
        break;
    }
    // Shared by all the cases: without it the view would keep showing the previous filter's list.
    SetData();
}
