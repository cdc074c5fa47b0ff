/*
 * Holds the client's state of the shop and answers the questions its screens ask: what is on sale,
 * what is new, which promotion applies, what a product costs and whether a purchase may start.
 * Replies of the server are stored first and an event is raised afterwards, so a listener reads
 * the new lists. The queries send nothing; they join the stored lists with the GameDB tables by
 * product id and answer null, empty or false where a table or row is absent. Purchase history is
 * kept by ZuPurchaseManager, and owned skins and memberships come from ZuPlayerInfo. The last
 * methods compare notes with ZuUserConfig, where the promotions and new products already shown are
 * saved by index.
 */
#include "features/shop/ZuProductManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProductDB.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "data/tables/SkillDB.h"
#include "net/api/DailyApi.h"
#include "net/api/EndpointApi.h"
#include "net/api/InvenApi.h"
#include "net/api/NetTournament.h"
#include "net/api/RequestDelegate.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::NewProductLeagueType;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuProductConfig;

// Latest begin first; no begin counts as the earliest date. Stable, so equal
// begin times keep the server's order.
std::optional<Duskwarden::Model::Promotion> LatestOf(const std::vector<Duskwarden::Model::Promotion>& list,
                                                     const std::string& productId) {
    // Only the promotions of this product are copied and sorted; the caller's list keeps its
    // order.
    std::vector<Duskwarden::Model::Promotion> matching;
    for (const auto& promotion : list)
        if (promotion.productId == productId) matching.push_back(promotion);
    // An empty result has to leave here, because front() on an empty vector is undefined.
    if (matching.empty()) return std::nullopt;
    // Begins of 10, 30 and 30 sort to 30, 30, 10, and the 30 that the list named first is the one
    // returned.
    std::stable_sort(matching.begin(), matching.end(), [](const auto& x, const auto& y) {
        return x.GetBeginTime().Ticks() > y.GetBeginTime().Ticks();
    });
    return matching.front();
}

// May be null while no message box is there, so callers test it before showing a text; their
// answer does not depend on the box.
dw::IMessageBox* ProductBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Tells whether a marker made for one league counts for the league asked about. ALL on either side
// matches both leagues: asked for HERBIVOROUS, markers of ALL and HERBIVOROUS pass and CARNIVOROUS
// does not. A marker with a value outside these three fits nothing, not even a question for ALL.
bool LeagueFits(NewProductLeagueType marker, NewProductLeagueType asked) {
    switch (marker) {
    case NewProductLeagueType::ALL: return true;
    case NewProductLeagueType::CARNIVOROUS:
        return asked == NewProductLeagueType::CARNIVOROUS || asked == NewProductLeagueType::ALL;
    case NewProductLeagueType::HERBIVOROUS:
        return asked == NewProductLeagueType::HERBIVOROUS || asked == NewProductLeagueType::ALL;
    default: return false;
    }
}

// Null stands both for a player without an inventory manager and for a membership not owned;
// callers treat the two alike. The pointer belongs to the inventory, so it is used at once and not
// kept.
const Duskwarden::Model::InvenGoods* OwnedMembership(const std::string& subType) {
    ZuInvenManager* inven = ZuPlayerInfo::Get().p_invenManager.get();
    return inven ? inven->GetInvenGoods(GoodsType::MEMBERSHIP, subType) : nullptr;
}

} // namespace

// --- updates from the server ---

void ZuProductManager::UpdateAllProduct(std::function<void(const ProductApi::ProductAllResult*)> callback) {
    // Declared outside the try block so that only building the request is guarded, while sending
    // it comes after.
    std::shared_ptr<Tolvane::Http::HttpRequest> request;
    try {
        request = ProductApi::ProductAll();
    } catch (const std::exception& e) {
        // No server address yet: the state stays as it is.
        ZuLogger::LogError(std::string("[ZuProductManager] /products/all not sent: ") + e.what());
        // The callback hears of a failure as null, here and for an error reply, so a caller
        // waiting for the end of the update is not left hanging.
        if (callback) callback(nullptr);
        return;
    }
    // Shown only once the request exists: an exception above returns early, and no reply would
    // come to hide the loading sign again.
    dw::endpoint::ShowLoading();
    RequestDelegate::request<ProductApi::ProductAllResult>(
        std::move(request), [this, callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                                  std::optional<ProductApi::ProductAllResult> result) {
            // Comes before the error check so that the failed path takes the sign down too.
            dw::endpoint::HideLoading();
            // Both cases leave the stored state untouched and raise no event. An empty error with
            // an empty result counts as a failure as well, which is why the message has its own
            // fallback text.
            if (error || !result) {
                ZuLogger::LogError(error ? error->message : std::string("[ZuProductManager] /products/all: no reply"));
                if (callback) callback(nullptr);
                return;
            }
            // Products, player data and the tournament start are all in place before the event is
            // raised. A listener that queries the manager from its handler would otherwise still
            // read the old lists.
            StoreAllProduct(*result);
            if (auto* tournament = dw::RoleOf<dw::NetTournament>()) tournament->SetStartDtm(result->tournamentStartDtm);
            OnUpdateAllProduct.Raise();
            // The pointer is to the handler's own result and ends with it; a callback that needs
            // the data later has to copy it.
            if (callback) callback(&*result);
        });
}

// The stored markers are replaced as a whole, so one that the reply no longer names is gone. Only
// the new-product event is raised, not the one for a full update.
void ZuProductManager::UpdateNewProduct(std::function<void(const ProductApi::NewProductResult&)> callback) {
    dw::endpoint::Request<ProductApi::NewProductResult>(ProductApi::newProducts(), std::move(callback),
                                                        [this](const ProductApi::NewProductResult& reply) {
                                                            newProducts = reply.newProduct;
                                                            OnUpdateNewProducts.Raise();
                                                        });
}

// The reply goes to ZuPurchaseManager, and this class keeps no copy; the history queries below
// read it from there.
void ZuProductManager::UpdateProductHistory(std::function<void(const ProductApi::PurchaseHistoryResult&)> callback) {
    dw::endpoint::Request<ProductApi::PurchaseHistoryResult>(
        ProductApi::productsHistory(), std::move(callback), [this](const ProductApi::PurchaseHistoryResult& reply) {
            ZuPurchaseManager::Instance().AddPurchaseHistory(reply.purchaseHistories);
            OnUpdatePurchaseHistories.Raise();
        });
}

// Replaces the general promotions only. The player's own ones in userPromotions stay, and
// GetPromotion still prefers them.
void ZuProductManager::UpdatePromotions(std::function<void(const ProductApi::PromotionResult&)> callback) {
    dw::endpoint::Request<ProductApi::PromotionResult>(ProductApi::PromotionInfo(), std::move(callback),
                                                       [this](const ProductApi::PromotionResult& reply) {
                                                           promotions = reply.promotions;
                                                           OnUpdatePromotions.Raise();
                                                       });
}

// The same refresh as StoreAllProduct, for a reply that carries these fields along with something
// else. It leaves ZuPlayerInfo alone: neither the characters nor the player's skin list is written
// here. Unlike StoreAllProduct it raises the event itself.
void ZuProductManager::UpdateAllProduct(const CharacterProductFields& fields) {
    newProducts = fields.newProduct;
    promotions = fields.promotions;
    userPromotions = fields.userPromotions;
    ownSkins = fields.ownSkins;
    UpdateAllSkinList(fields.ownSkins);
    SetAvailableProductList(fields.productIds);
    ZuPurchaseManager::Instance().AddPurchaseHistory(fields.purchaseHistories);
    OnUpdateAllProduct.Raise();
}

// Spreads one full reply over this manager, ZuPlayerInfo and ZuPurchaseManager. It raises nothing;
// UpdateAllProduct does that once the tournament start is set too.
void ZuProductManager::StoreAllProduct(const ProductApi::ProductAllResult& reply) {
    newProducts = reply.newProduct;
    promotions = reply.promotions;
    userPromotions = reply.userPromotions;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const CharacterDB* characters = GameDB::character();
    for (const auto& character : reply.ownCharacters) {
        // The class is checked only when the character table is there. Without a table each
        // character is taken over as sent, since none could be told from an unknown one.
        if (characters && !characters->Find(character.characterClass)) {
            ZuLogger::LogWarning(pf::Format("[ZuProductManager] owned character of unknown class {0}: skipped",
                                            character.characterClass));
            continue;
        }
        player.ChangeCharacterData(character);
    }
    // The skins go to two places: IsOwnSkin reads the player's list, while IsActiveLive2D falls
    // back to ownSkins when the player has none.
    player.p_characterSkins = reply.ownSkins;
    ownSkins = reply.ownSkins;
    UpdateAllSkinList(reply.ownSkins);
    SetAvailableProductList(reply.productIds);
    ZuPurchaseManager::Instance().AddPurchaseHistory(reply.purchaseHistories);
}

// --- setters ---

void ZuProductManager::UpdateTodayPurchaseHistory(const std::vector<PurchaseHistory>& list) {
    ZuPurchaseManager::Instance().AddTodayPurchaseHistory(list);
}

// Keeps one entry per skin code in the cache: a known code is overwritten in place and keeps its
// position, a new one goes to the end. With codes 5 and 8 held, a changed 5 leaves two entries and
// a 9 makes three.
void ZuProductManager::ChangeSkin(const CharacterSkin& skin) {
    const std::int32_t type = skin.characterSkinType;
    auto held = std::find_if(cacheAllSkinList.begin(), cacheAllSkinList.end(),
                             [type](const CharacterSkin& s) { return s.characterSkinType == type; });
    if (held != cacheAllSkinList.end())
        *held = skin;
    else
        cacheAllSkinList.push_back(skin);
}

// Merges into the cache and does not clear it, so a skin that a later list leaves out remains with
// its last known data.
void ZuProductManager::UpdateAllSkinList(const std::vector<CharacterSkin>& skins) {
    for (const auto& skin : skins) ChangeSkin(skin);
}

// A promotion counts as held when its id, type and product all agree, so one promotion id may
// stand once for each of several products. For a held one nothing is changed, even if its dates
// differ.
void ZuProductManager::AddUserPromotionList(const Promotion& promotion) {
    const bool held = std::any_of(userPromotions.begin(), userPromotions.end(), [&](const Promotion& p) {
        return p.promotionId == promotion.promotionId && p.promotionType == promotion.promotionType &&
               p.productId == promotion.productId;
    });
    if (!held) userPromotions.push_back(promotion);
}

void ZuProductManager::SetAvailableProductList(const std::vector<std::string>& productIds) {
    // The old list goes first, so an empty reply means nothing is on sale. Without a product table
    // the list ends up empty as well, with a warning for each id.
    availableProducts_.clear();
    const ProductDB* table = GameDB::product();
    for (const auto& id : productIds) {
        const Product* row = table ? table->Find(id) : nullptr;
        if (!row) {
            ZuLogger::LogWarning("[ZuProductManager] product on sale without a table row: " + id);
            continue;
        }
        // The row is copied in the server's order, so the list does not point into the table. An
        // id sent twice is stored twice.
        availableProducts_.push_back(*row);
    }
}

void ZuProductManager::UpdateDailyProductList(const std::vector<Duskwarden::Model::UserDailyProduct>& list) {
    // The sort key is the numeric value of the product name. It starts at 0, so a deal whose id
    // leaves the name unset is sorted with the key 0 and is not dropped.
    auto nameOf = [](const Duskwarden::Model::UserDailyProduct& deal) {
        ProductName name{};
        ZuProductConfig::TryGetProductName(deal.productId, name);
        return static_cast<int>(name);
    };
    // Each key is worked out once and kept beside its deal, rather than looked up again in every
    // comparison.
    std::vector<std::pair<int, Duskwarden::Model::UserDailyProduct>> keyed;
    keyed.reserve(list.size());
    for (const auto& deal : list) keyed.emplace_back(nameOf(deal), deal);
    // Stable, so deals with equal keys keep the order they came in: keys 7, 3, 7 become 3, 7, 7
    // with the first 7 still ahead of the second.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    dailyProductList_.clear();
    // Moving is allowed because keyed holds its own copies; the caller's list is not touched.
    for (auto& [name, deal] : keyed) dailyProductList_.push_back(std::move(deal));
}

// --- queries ---

std::vector<ZuProductManager::Product> ZuProductManager::GetAvailableProducts(PurchaseMethod purchaseMethod) const {
    // Answers copies in the order of the sale list, so the result stays valid when the next update
    // rebuilds that list.
    std::vector<Product> list;
    for (const auto& product : availableProducts_)
        if (product.purchaseMethod == purchaseMethod) list.push_back(product);
    return list;
}

bool ZuProductManager::IsAvailableProduct(const std::string& productId) const {
    return std::any_of(availableProducts_.begin(), availableProducts_.end(),
                       [&](const Product& p) { return p.productId == productId; });
}

bool ZuProductManager::IsAvailableProduct(const std::string& productId,
                                          Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) const {
    // The goods carry the roulette kind as text, so the enum value is turned into its name to
    // compare them. A product without goods does not match.
    const std::string name = PfEnumTable(rouletteType).ToString(rouletteType);
    return std::any_of(availableProducts_.begin(), availableProducts_.end(), [&](const Product& p) {
        return p.productId == productId && p.goods && p.goods->subType() == name;
    });
}

const std::vector<ZuProductManager::PurchaseHistory>& ZuProductManager::GetTodayPurchaseHistory() const {
    return ZuPurchaseManager::Instance().GetTodayPurchaseHistory();
}

void ZuProductManager::AddTodayPurchaseHistory(const std::string& productId) {
    ZuPurchaseManager::Instance().AddTodayPurchaseHistory(productId);
}

// True as long as today's history does not name the product, which includes an empty history. The
// answer is therefore only as fresh as the last history stored.
bool ZuProductManager::IsPurchasableDailyItem(const std::string& productId) const {
    const auto& today = GetTodayPurchaseHistory();
    return std::none_of(today.begin(), today.end(), [&](const PurchaseHistory& h) { return h.productId == productId; });
}

// The first marker of the product decides alone, and no marker at all means not new. The period is
// checked at each call, so the answer can change without a new reply.
bool ZuProductManager::IsNewProduct(const std::string& productId) const {
    for (const auto& marker : newProducts)
        if (marker.productId == productId) return marker.IsWithinPeriod();
    return false;
}

std::vector<ZuProductManager::PurchaseHistory> ZuProductManager::GetPurchaseHistory(const std::string& productId) const {
    return ZuPurchaseManager::Instance().GetPurchaseHistory(productId);
}

bool ZuProductManager::IsPurchasedProduct(const std::string& productId) const {
    return !GetPurchaseHistory(productId).empty();
}

bool ZuProductManager::IsOwnSkin(const Duskwarden::Model::Goods& goods) const {
    // The type is tested before the sub type is read as a number, because only for a skin is that
    // number a skin code.
    if (goods.goodsType() != GoodsType::CHARACTER_SKIN) return false;
    return IsOwnSkin(goods.GetIntSubType());
}

bool ZuProductManager::IsOwnSkin(std::int32_t skinCode) const {
    const auto& skins = ZuPlayerInfo::Get().p_characterSkins;
    // A list not received yet answers false, the same as a skin not owned.
    if (!skins) return false;
    return std::any_of(skins->begin(), skins->end(),
                       [&](const CharacterSkin& s) { return s.characterSkinType == skinCode; });
}

// Prefers the player's list and uses the manager's ownSkins only when that one is unset. An empty
// but set list is used as it is, and no fallback happens.
bool ZuProductManager::IsActiveLive2D(int skin) const {
    const auto& skins = ZuPlayerInfo::Get().p_characterSkins ? ZuPlayerInfo::Get().p_characterSkins : ownSkins;
    if (!skins) return false;
    for (const CharacterSkin& owned : *skins)
        if (owned.characterSkinType == skin) return owned.activeLive2D;
    return false;
}

// True while the skin's enableDtm lies in the future; at the very moment it is reached the answer
// turns false.
bool ZuProductManager::IsExperienceSkin(const CharacterSkin& skin) {
    return skin.enableDtm > pf::DateTime::Now();
}

// Searches the merged cache, not the player's list, and answers a copy that later calls of
// ChangeSkin do not alter.
std::optional<ZuProductManager::CharacterSkin> ZuProductManager::GetCharacterSkinFromAllskinList(
    std::int32_t skinCode) const {
    for (const auto& skin : cacheAllSkinList)
        if (skin.characterSkinType == skinCode) return skin;
    return std::nullopt;
}

std::optional<ZuProductManager::CharacterSkin> ZuProductManager::GetCharacterSkinData(const Product* product) const {
    if (!product || !product->goods) {
        ZuLogger::Debug("[ZuProductManager.GetCharacterSkinData] product or _cacheAllSkinList is Null");
        return std::nullopt;
    }
    return GetCharacterSkinFromAllskinList(product->goods->GetIntSubType());
}

ZuProductManager::ProductName ZuProductManager::GetProductName(const Product* product) const {
    if (!product) return ProductName::NONE;
    return ZuProductConfig::GetProductName(product->productId);
}

const CharacterClassData* ZuProductManager::GetCharacterClassData(const Product* product) const {
    if (!product || !product->goods) return nullptr;
    const CharacterDB* characters = GameDB::character();
    return characters ? characters->Find(product->goods->GetIntSubType()) : nullptr;
}

// Finds the potential skill row by the sub type of the product's goods, then the skill that the
// row names. A missing row gives two nulls and NONE. A row whose skill is not found still comes
// back with a null second part, so callers have to test both pointers.
std::tuple<const Duskwarden::Model::PotentialSkillData*, const SkillData*,
           ZuProductManager::ProductName>
ZuProductManager::GetPotentialSkillData(const Product* product) const {
    const auto none = std::make_tuple(static_cast<const Duskwarden::Model::PotentialSkillData*>(nullptr),
                                      static_cast<const SkillData*>(nullptr), ProductName::NONE);
    if (!product || !product->goods) return none;
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::PotentialSkillData* row =
        products ? products->FindPotentialSkillData(product->goods->subType()) : nullptr;
    if (!row) return none;
    const SkillDB* skills = GameDB::skill();
    return std::make_tuple(row, skills ? skills->Find(row->characterSpecialty) : nullptr,
                           ZuProductConfig::GetProductName(product->productId));
}

// At the limit, such as 3 rerolls of 3, it returns without calling the callback, so a caller must
// not wait for one to unlock its screen.
void ZuProductManager::RequestReRollProduct(
    const Duskwarden::Model::UserDailyProduct& deal,
    std::function<void(const DailyApi::DailyProductResult&)> callback) {
    // The server would refuse it; a reroll is never sent for nothing.
    if (deal.rerollCount >= deal.reRollMaxCount) return;
    DailyApi::RequestReRollProduct(deal.productId, std::move(callback));
}

// The player's own promotions win over the general ones whatever their dates: an own one begun on
// day 1 beats a general one begun on day 5. Within a list the latest begin wins. Dates are
// compared with each other, not with the present time.
std::optional<ZuProductManager::Promotion> ZuProductManager::GetPromotion(const std::string& productId) const {
    if (auto own = LatestOf(userPromotions, productId)) return own;
    return LatestOf(promotions, productId);
}

bool ZuProductManager::IsExistPromotion(const std::string& productId) const {
    return GetPromotion(productId).has_value();
}

// Empty means there is no promotion price, either because nothing is promoted or because the
// product has no table row. It does not mean a price of 0.
std::optional<int> ZuProductManager::GetSalePrice(const std::string& productId) const {
    std::optional<Promotion> promotion = GetPromotion(productId);
    if (!promotion) return std::nullopt;
    const ProductDB* table = GameDB::product();
    const Product* product = table ? table->Find(productId) : nullptr;
    if (!product) return std::nullopt;
    return promotion->getSalePrice(product);
}

bool ZuProductManager::IsExistSpecialProducts() const {
    return std::any_of(newProducts.begin(), newProducts.end(), [](const NewProduct& m) {
        return m.type == Duskwarden::Model::NewProductType::SPECIAL;
    });
}

bool ZuProductManager::IsExistNewProducts() const {
    return std::any_of(newProducts.begin(), newProducts.end(),
                       [](const NewProduct& m) { return m.type == Duskwarden::Model::NewProductType::NEW; });
}

// Looks for a new-product marker of the given type and league that points at this character.
// Markers name products, not characters, so the character's own gem and gold products are fetched
// and their ids compared with the marker's.
bool ZuProductManager::IsCheckCharacterTag(const Duskwarden::Model::Character& character,
                                           Duskwarden::Model::NewProductType type,
                                           NewProductLeagueType productLeagueType) const {
    const ProductDB* table = GameDB::product();
    if (!table) return false;
    for (const auto& marker : newProducts) {
        const Product* row = table->Find(marker.productId);
        if (!row) return false;
        // Goods are tested for null first, since the next test reads through them.
        if (!row->goods || row->goods->goodsType() != GoodsType::CHARACTER || marker.type != type) continue;
        if (!LeagueFits(marker.leagueType, productLeagueType)) continue;
        const Product* gem = table->FindCharacter(character.characterClass, PurchaseMethod::GEM);
        const Product* gold = table->FindCharacter(character.characterClass, PurchaseMethod::GOLD);
        // Both rows are needed because the comparison below reads both ids.
        if (!gem || !gold) return false;
        if (marker.productId == gem->productId || marker.productId == gold->productId) return true;
    }
    return false;
}

// True lets the purchase go on; false means the membership would run too long, and the player has
// been told so. The 30 days of a new purchase are added to the present end and measured from now.
// With 39 days left the sum is 69 and it passes, while 40 days left make 70 and are refused. An
// end in the past gives a small or negative number and passes.
bool ZuProductManager::IsExpired(const pf::DateTime& expireDtm) {
    const double days = (expireDtm.AddDays(30) - pf::DateTime::Now()).TotalDays();
    if (days >= 70.0) {
        if (auto* box = ProductBox())
            box->ShowMessage(LocalizationDB::Dynamic("최대 70일을 초과하여 구매할 수 없습니다."),
                             LocalizationDB::Dynamic("실패"), ZuE_MESSAGE_BOX_TYPE::ERROR_OK, nullptr);
        return false;
    }
    return true;
}

// Decides whether a purchase may start and reports it through the callback, showing the reason
// when it refuses. Most products are answered before this method returns, but the support
// memberships only after a server reply, so callers must rely on the callback and not on the
// return.
void ZuProductManager::ProgressPurchasable(ProductName productName, std::function<void(bool)> callback) const {
    const std::string productId = ZuProductConfig::GetProductId(productName);
    dw::IMessageBox* box = ProductBox();
    // The once-a-day rule comes first and holds for every product name passed in, before any rule
    // of its own.
    if (!IsPurchasableDailyItem(productId)) {
        if (box)
            box->ShowMessage(LocalizationDB::Dynamic("하루에 한번만 구매가능한 상품입니다."),
                             LocalizationDB::Dynamic("실패"), ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        if (callback) callback(false);
        return;
    }
    bool answer = true;
    switch (productName) {
    case ProductName::LEAGUE_RANK_BOOSTER_GAME_10:
    case ProductName::LEAGUE_RANK_BOOSTER_GAME_100:
    case ProductName::LEAGUE_RANK_BOOSTER_TIME_24H:
    case ProductName::LEAGUE_RANK_BOOSTER_TIME_240H:
        // Boosters are for the herbivore league only; any other player gets the message and a
        // false answer.
        if (!ZuPlayerInfo::Get().IsHerbivoreLeague()) {
            if (box)
                box->ShowMessage(LocalizationDB::Dynamic("육식리그는 경험치 부스터 아이템\\n 구매가 불가능합니다."),
                                 std::string(), ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
            answer = false;
        }
        break;
    case ProductName::REVIVE_1000:
    case ProductName::NICKNAME_CHANGE:
        if (ZuPlayerInfo::Get().IsHerbivoreLeague()) {
            if (box)
                box->ShowMessage(LocalizationDB::Dynamic("초식리그는 보조 연구원 아이템\\n 구매가 불가능합니다."),
                                 std::string(), ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
            answer = false;
        } else if (const auto* membership = OwnedMembership("REVIVE")) {
            // Reached only outside the herbivore league. Without the membership there is no end to
            // extend, so the answer stays true.
            answer = IsExpired(membership->expireDtm);
        }
        break;
    case ProductName::RESEARCH_SUPPORT:
    case ProductName::EXPERT_RESEARCH_SUPPORT:
    case ProductName::TOURNAMENT_TICKET_SUPPORT: {
        // The memberships' ends may have changed on another device: the
        // owned goods are read again before the check. A failed read gives
        // no answer, so no purchase starts.
        const std::string membershipName = PfEnumTable(productName).ToString(productName);
        // The name and the callback are captured by value because this method has returned by the
        // time the reply comes. The membership is looked up inside the handler, so the check sees
        // the end date as just read.
        InvenApi::RequestInven([membershipName, callback](const InvenApi::InvenResult&) {
            bool allowed = true;
            if (const auto* membership = OwnedMembership(membershipName)) allowed = IsExpired(membership->expireDtm);
            if (callback) callback(allowed);
        });
        // Returns at once; going on to the last line would call the callback a second time, with
        // an answer given before the check.
        return;
    }
    default: break;
    }
    if (callback) callback(answer);
}

// --- price texts ---

std::string ZuProductManager::GetLocalizedPrice(const Product& product) const {
    // Looks up the current promotion itself; the form below serves callers that already hold one.
    return GetLocalizedPrice(product, GetPromotion(product.productId));
}

std::string ZuProductManager::GetLocalizedPrice(const Product& product, const std::optional<Promotion>& promotion) const {
    if (product.purchaseMethod == PurchaseMethod::IAP)
        return GetLocalizedPrice(product, promotion ? promotion->getSalePrice(&product) : 0);
    // A promotion's sale price replaces the table price. Without one the fraction is dropped, so a
    // price of 99.9 reads as 99, and the text carries no currency sign.
    const std::int64_t amount =
        promotion ? promotion->getSalePrice(&product) : static_cast<std::int64_t>(std::floor(product.price));
    return std::to_string(amount);
}

std::string ZuProductManager::GetLocalizedPrice(const Product& product, std::int32_t /*salePrice*/) {
    // The store's price is the platform's: a promotion never changes it.
    return "\xEF\xBF\xA5" + std::to_string(static_cast<std::int64_t>(product.mobileChinaPrice));
}

// --- the shop's seen-lists ---

std::vector<ZuProductManager::Promotion> ZuProductManager::GetAllPromotionList() const {
    // General promotions come first and the player's own after them. RefreshPackageHistory saves
    // them by position in this list: with 3 general and 2 own ones, the own ones get the indexes 3
    // and 4.
    std::vector<Promotion> all = promotions;
    all.insert(all.end(), userPromotions.begin(), userPromotions.end());
    return all;
}

std::vector<Duskwarden::Model::ZuNewProductHistory> ZuProductManager::GetNewProductHistoryList() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    const ProductDB* table = GameDB::product();
    std::vector<Duskwarden::Model::ZuNewProductHistory> list;
    // The count bounds the indexes to try, not the length of the result, as incomplete entries are
    // passed over.
    const std::int32_t count = config.GetNewProductHistoryCount(GoodsType::PACK);
    for (std::int32_t index = 0; index < count; ++index) {
        std::string productId;
        pf::DateTime time;
        // An entry is taken only whole: a product id that is not empty and a time that is not 0.
        if (!config.TryGetNewProductHistory(GoodsType::PACK, index, productId) || productId.empty()) continue;
        if (!config.TryGetNewProductTimeHistory(GoodsType::PACK, index, time) || time.Ticks() == 0) continue;
        // A product that has left the table is not reported; without a table the whole list is
        // empty.
        if (!table || !table->Find(productId)) continue;
        list.push_back({productId, time});
    }
    return list;
}

// Reads the saved promotions with the same test for whole entries, but without asking the product
// table, so an id it no longer knows is still listed.
std::vector<Duskwarden::Model::ZuPromotionHistory> ZuProductManager::GetPromotionHistoryList() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    std::vector<Duskwarden::Model::ZuPromotionHistory> list;
    const std::int32_t count = config.GetPromotionHistoryCount();
    for (std::int32_t index = 0; index < count; ++index) {
        std::string productId;
        pf::DateTime time;
        if (!config.TryGetPromotionHistory(index, productId) || productId.empty()) continue;
        if (!config.TryGetPromotionTimeHistory(index, time) || time.Ticks() == 0) continue;
        list.push_back({productId, time});
    }
    return list;
}

// Saves the present new products and promotions as the seen ones, which the two history getters
// read back. Calling it before a comparison with those getters would make everything look seen.
void ZuProductManager::RefreshPackageHistory() const {
    ZuUserConfig& config = ZuUserConfig::Instance();
    // Cleared before writing because entries are stored by index: after 5 products, a new list of
    // 3 would overwrite only 0 to 2. The promotions below are cleared for the same reason.
    config.ClearNewProductHistory(GoodsType::PACK);
    for (std::size_t index = 0; index < newProducts.size(); ++index)
        config.SetNewProductHistory(GoodsType::PACK, static_cast<std::int32_t>(index), newProducts[index].productId,
                                    newProducts[index].beginDtm);
    config.ClearPromotionHistory();
    const std::vector<Promotion> all = GetAllPromotionList();
    for (std::size_t index = 0; index < all.size(); ++index)
        config.SetPromotionHistory(static_cast<std::int32_t>(index), all[index].productId, all[index].beginDtm);
}
