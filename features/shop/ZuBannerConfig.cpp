/*
 * Reads the banner definitions from an XML file, answers each banner's texts and pictures, and
 * lists the promotion packs on offer. LoadData fills two maps, one keyed by banner type and one by
 * product name, and Find returns a copy from either, or a default definition for an unknown key. A
 * definition turns its stored keys into localized texts and textures only when asked, so it holds
 * no loaded picture. The package lists do not use the maps: they join the product table with the
 * product manager's promotions and purchases at each call.
 */
#include "features/shop/ZuBannerConfig.h"

#include <algorithm>
#include <optional>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXml.h"
#include "core/text/ZuXmlNode.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuProductManager.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::NewProduct;
using Duskwarden::Model::Product;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;

namespace {

constexpr const char* kRoot = "BannerTypeData";
constexpr const char* kSkinPack = "SkinPack";

// One attribute into its field; a value the reader cannot convert (it logs
// the line) leaves the field at its default.
template <class T>
void ReadAttr(const ZuXmlNode& node, const char* name, T& field) {
    // Catching per attribute confines a bad value to its own field: the entry's other attributes
    // are still read.
    try {
        node.GetAttr(name, field);
    } catch (const std::exception&) {
        field = T{};
    }
}

// The entry's own attributes; a parent's values then win where it has one.
ZuBannerConfig::Definition Read(const ZuXmlNode& node, const ZuBannerConfig::Definition* parent) {
    ZuBannerConfig::Definition d;
    // The element's name is its key. Banner types are tried first, so a name found in both enums
    // becomes a banner entry and its product name stays at the default.
    const std::string name = node.p_xmlElement().Name();
    if (auto type = PfEnumTable(ZuE_BANNER_TYPE{}).FindName(name))
        d.bannerType = *type;
    else if (auto product = PfEnumTable(ProductName{}).FindName(name))
        d.productName = *product;
    ReadAttr(node, "Title", d.title);
    ReadAttr(node, "Worth", d.worthString);
    ReadAttr(node, "ShopBanner", d.shopBannerTexture);
    ReadAttr(node, "MiniBanner", d.miniBannerTexture);
    std::string dimd;
    // Only the word true counts, in upper or lower case: "True" switches it on, "1" or "yes"
    // switches it off. Without the attribute the field keeps its default.
    if (node.GetAttr("UseDimdPopup", dimd)) d.useDimdPopup = pf::ToUpperInvariant(dimd) == "TRUE";
    ReadAttr(node, "SkinCode", d.skinCode);
    ReadAttr(node, "SortOrder", d.sortOrder);
    if (!parent) return d;
    // An empty text or a 0 in the parent means it has no value to give. With SortOrder 5 on the
    // parent and 2 on the child the result is 5; with 0 on the parent it stays 2. The title is not
    // inherited.
    if (!parent->worthString.empty()) d.worthString = parent->worthString;
    if (!parent->shopBannerTexture.empty()) d.shopBannerTexture = parent->shopBannerTexture;
    if (!parent->miniBannerTexture.empty()) d.miniBannerTexture = parent->miniBannerTexture;
    if (parent->skinCode != 0) d.skinCode = parent->skinCode;
    if (parent->sortOrder != 0) d.sortOrder = parent->sortOrder;
    // Here both must agree: a false on either the parent or the child switches the popup off.
    d.useDimdPopup = d.useDimdPopup && parent->useDimdPopup;
    return d;
}

// The element names a banner type or a product; anything else is no entry.
bool NamesAKey(const ZuXmlNode& node) {
    const std::string name = node.p_xmlElement().Name();
    if (PfEnumTable(ZuE_BANNER_TYPE{}).FindName(name) || PfEnumTable(ProductName{}).FindName(name)) return true;
    ZuLogger::LogError("[ZuBannerConfig.LoadData] unknown element : " + name);
    return false;
}

// The promotion's end lies after now; a promotion without an end does not
// count.
bool EndsLater(const std::optional<Duskwarden::Model::Promotion>& promotion) {
    return promotion && promotion->endDtm && *promotion->endDtm > pf::DateTime::Now();
}

pf::Texture* LoadNamedTexture(const std::string& name) {
    // Gives nullptr when no resource role is set, as well as for a picture that does not load.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture(name, false) : nullptr;
}

bool IsPackKind(ProductName name, PackDetailType kind) {
    // NONE is ruled out first, so a definition without a product matches no pack kind.
    return name != ProductName::NONE && ZuProductConfig::IsMatchingPackageDetailType(name, kind);
}

} // namespace

// ---------------------------------------------------------------- texts and pictures

std::string ZuBannerConfig::Definition::GetLabel(ZuE_BannerLabelType labelType) const {
    const bool actuation = IsPackKind(productName, PackDetailType::ACTUATION);
    const bool firstIap = IsPackKind(productName, PackDetailType::FIRST_IAP);
    switch (labelType) {
    case ZuE_BannerLabelType::TITLE:
        // These banners take their title from GetName, which can put the skin's name in or use a
        // fixed key. Others append their own title to a path: a title "Abc" looks up
        // "Lobby_LUI/Shop_Banner_Title/Abc".
        if (actuation || firstIap || bannerType == ZuE_BANNER_TYPE::CONFIRMED_PICK_UP) return GetName();
        return LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Title/" + title);
    case ZuE_BannerLabelType::PROMOTION:
        // Voice packs share one promotion text whatever their title is. First-purchase packs have
        // no such branch here and use their own title's key.
        if (actuation) return LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Promotion/SkinVoicePack");
        if (productName == ProductName::CHARACTER_PACK2)
            return LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Promotion2/" + title);
        return LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Promotion/" + title);
    case ZuE_BannerLabelType::DESCRIPTION:
        if (actuation) return LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Desc/SkinVoicePack");
        if (firstIap) return LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Desc/SkinGoldPack");
        return LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Desc/" + title);
    case ZuE_BannerLabelType::WORTH:
        // The stored worth is itself a localization key, not the text to show; an empty one skips
        // the look-up.
        return worthString.empty() ? std::string() : LocalizationDB::Dynamic(worthString);
    default:
        return {};
    }
}

std::string ZuBannerConfig::Definition::GetName() const {
    // The banner type decides first. Only types without a case here, Product among them, go on to
    // the pack kinds and then to the table of fixed titles.
    switch (bannerType) {
    case ZuE_BANNER_TYPE::FIRST_IAP: return LocalizationDB::Dynamic("SB_FP_005");
    case ZuE_BANNER_TYPE::CONFIRMED_PICK_UP: return LocalizationDB::Dynamic("DECIDED_PICKUP_MINI_BANNER_TITLE");
    case ZuE_BANNER_TYPE::VOTE: return LocalizationDB::Dynamic("VOTE_MINIBANNER_TITLE");
    case ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT: return {};
    default: break;
    }
    // The localized text is a format that receives the name of the skin given by skinCode, so one
    // text serves the packs of different skins.
    if (IsPackKind(productName, PackDetailType::ACTUATION))
        return LocalizationDB::StringFormat("Lobby_LUI/Shop_Banner_Title/SkinVoicePack", CharacterDB::GetSkinName(skinCode));
    if (IsPackKind(productName, PackDetailType::FIRST_IAP))
        return LocalizationDB::StringFormat("Lobby_LUI/Shop_Banner_Title/SkinGoldPack", CharacterDB::GetSkinName(skinCode));
    static const std::map<ProductName, const char*> kTitles{
        {ProductName::NEW_CHARACTER_PACK, "EVENT_BANNER_NEW_CHARACTER_01"},
        {ProductName::LEAGUE_UP_HORSE, "Lobby_LUI/Shop_Banner_Title/HorsePack"},
        {ProductName::LEAGUE_UP_BUFFALO, "Lobby_LUI/Shop_Banner_Title/BuffaloPack"},
        {ProductName::LEAGUE_UP_ELEPHANT, "Lobby_LUI/Shop_Banner_Title/ElephantPack"},
        {ProductName::LEAGUE_UP_FOX, "Lobby_LUI/Shop_Banner_Title/FoxPack"},
        {ProductName::LEAGUE_UP_WOLF, "Lobby_LUI/Shop_Banner_Title/WolfPack"},
        {ProductName::LEAGUE_UP_LION, "Lobby_LUI/Shop_Banner_Title/LionPack"},
        {ProductName::LEAGUE_UP_BEAR, "Lobby_LUI/Shop_Banner_Title/VornPack"},
        {ProductName::LEAGUE_UP_DRAGON, "Lobby_LUI/Shop_Banner_Title/DragonPack"},
        {ProductName::DAILY_PACK_A, "Lobby_LUI/Shop_Banner_Title/DailyPack_A"},
        {ProductName::DAILY_PACK_B, "Lobby_LUI/Shop_Banner_Title/DailyPack_B"},
        {ProductName::DAILY_PACK_C, "Lobby_LUI/Shop_Banner_Title/DailyPack_C"},
    };
    // A product that is not in the table gets an empty name, not an error.
    const auto found = kTitles.find(productName);
    return found == kTitles.end() ? std::string() : LocalizationDB::Dynamic(found->second);
}

pf::Texture* ZuBannerConfig::Definition::GetTexture() const {
    // Only an empty name leads to the substitute picture. A name that does not load comes back as
    // nullptr, so callers still have to check the result.
    if (shopBannerTexture.empty()) {
        ZuLogger::LogError(pf::Format("[ZuBannerConfig.GetTexture] {0} | {1} _texture is Null or Empty",
                                      PfEnumTable(bannerType).ToString(bannerType),
                                      PfEnumTable(productName).ToString(productName)));
        return GetNullTexture();
    }
    return LoadNamedTexture(shopBannerTexture);
}

pf::Texture* ZuBannerConfig::Definition::GetMiniBannerTexture() const {
    if (miniBannerTexture.empty()) {
        ZuLogger::LogError(pf::Format("[ZuBannerConfig.GetMiniBannerTexture] {0} | {1} _miniBannerTexture is Null or Empty",
                                      PfEnumTable(bannerType).ToString(bannerType),
                                      PfEnumTable(productName).ToString(productName)));
        return GetNullTexture();
    }
    // The stored name is only the last part: "Abc" loads "UIL_EventBanner_Abc". A failed load
    // falls back to the substitute picture.
    pf::Texture* texture = LoadNamedTexture("UIL_EventBanner_" + miniBannerTexture);
    return texture ? texture : GetNullTexture();
}

pf::Texture* ZuBannerConfig::Definition::GetDimdPopupTexture() const {
    if (miniBannerTexture.empty()) {
        ZuLogger::LogError("[ZuBannerConfig.GetLobbyPopupBannerTexture] _lobbyTexture is Null or Empty");
        return GetNullTexture();
    }
    // Built from the same stored name as the mini banner but with another prefix, so one attribute
    // in the file selects both pictures.
    pf::Texture* texture = LoadNamedTexture("ShopBanner/Popup_EventBanner_" + miniBannerTexture);
    return texture ? texture : GetNullTexture();
}

pf::Texture* ZuBannerConfig::Definition::GetNullTexture() { return LoadNamedTexture(NULL_TEXTURE); }

pf::Texture* ZuBannerConfig::Definition::GetSkinTexture() const { return CharacterDB::GetSkinTexture(skinCode, false); }

pf::Texture* ZuBannerConfig::Definition::GetSkinThumTexture() const { return CharacterDB::GetSkinProfileTexture(skinCode); }

// ---------------------------------------------------------------- the table

void ZuBannerConfig::LoadData() {
    ZuXml xml;
    // An unreadable file leaves the maps and the loaded flag as they were.
    if (!xml.Load(kFileName, true)) return;
    // Entries are collected in a separate object, so the current maps stay complete until the
    // whole file has been read.
    ZuBannerConfig read;
    std::optional<ZuXmlNode> skinPack;
    for (const ZuXmlNode& child : xml.GetAllChildData(kRoot)) {
        if (!child.HasElement()) continue;
        if (child.p_xmlElement().Name() == kSkinPack) {
            // The first SkinPack is set aside and later ones are ignored. Its children are stored
            // after the loop, and since Store keeps the first entry of a key, a top-level entry
            // wins over a SkinPack child wherever the two stand in the file.
            if (!skinPack) skinPack = child;
            continue;
        }
        if (NamesAKey(child)) read.Store(Read(child, nullptr));
    }
    if (skinPack) {
        // Serves only as the source of inherited values and is never stored, so its name need not
        // be a known key.
        const Definition parent = Read(*skinPack, nullptr);
        // value_or returns the list by value, which keeps it alive for the whole loop; a SkinPack
        // without children gives an empty one.
        for (const ZuXmlNode& child : skinPack->GetChilds().value_or(std::vector<ZuXmlNode>{}))
            if (child.HasElement() && NamesAKey(child)) read.Store(Read(child, &parent));
    } else {
        // A missing SkinPack is logged but does not stop the load; the top-level entries are still
        // taken over.
        ZuLogger::LogError(std::string("[ZuBannerConfig.LoadData] ") + kFileName + " has no " + kSkinPack);
    }
    // Both maps are replaced, not merged, so entries no longer in the file disappear after a
    // reload.
    byBannerType_ = std::move(read.byBannerType_);
    byProductName_ = std::move(read.byProductName_);
    loaded_ = true;
}

void ZuBannerConfig::Store(const Definition& definition) {
    // The banner type Product marks an entry keyed by its product name. emplace does not
    // overwrite, so the first of two entries with the same key stays.
    if (definition.bannerType != ZuE_BANNER_TYPE::Product)
        byBannerType_.emplace(definition.bannerType, definition);
    else
        byProductName_.emplace(definition.productName, definition);
}

ZuBannerConfig::Definition ZuBannerConfig::Find(ZuE_BANNER_TYPE bannerType) const {
    // A missing key gives a default definition instead of a null, so a caller must look at its
    // fields to see that nothing was found.
    const auto found = byBannerType_.find(bannerType);
    return found == byBannerType_.end() ? Definition{} : found->second;
}

ZuBannerConfig::Definition ZuBannerConfig::Find(ProductName productName) const {
    const auto found = byProductName_.find(productName);
    return found == byProductName_.end() ? Definition{} : found->second;
}

std::vector<ZuBannerConfig::PackageEntry> ZuBannerConfig::GetNewCharacterPackageList(
    const std::vector<NewProduct>& newProducts) {
    const std::string id = ZuProductConfig::GetProductId(ProductName::NEW_CHARACTER_PACK);
    // The pack must be among the new products the caller passes in; the result has at most one
    // entry.
    if (id.empty() || std::none_of(newProducts.begin(), newProducts.end(),
                                   [&](const NewProduct& p) { return p.productId == id; }))
        return {};
    const ProductDB* table = GameDB::product();
    const Product* product = table ? table->Find(id) : nullptr;
    // A found product implies a table, so the second use of table needs no check of its own. The
    // goods' subtype is the key of the pack data.
    const PackData* pack = product && product->goods ? table->FindPackData(product->goods->subType()) : nullptr;
    if (!pack) return {};
    // The promotion is checked last and must still be running; without one, or with one that has
    // no end, the list is empty.
    if (!EndsLater(ZuProductManager::Instance().GetPromotion(id))) return {};
    return {PackageEntry{product, ProductName::NEW_CHARACTER_PACK, pack->IsNewCharacterPackPurchased()}};
}

std::vector<ZuBannerConfig::PackageEntry> ZuBannerConfig::GetPackageList_PromotionPack() {
    // Static because the filter below takes the list by address; it names the pack kinds accepted
    // here.
    static const std::vector<PackDetailType> kKinds{PackDetailType::LEAGUE_UP, PackDetailType::ACTUATION,
                                                    PackDetailType::DAILY, PackDetailType::FIRST_IAP};
    std::vector<PackageEntry> list;
    const ProductDB* table = GameDB::product();
    if (!table) return list;
    const ZuProductManager& products = ZuProductManager::Instance();
    for (const Product* product : table->FindAllByType(Duskwarden::Model::GoodsType::PACK)) {
        const auto promotion = products.GetPromotion(product->productId);
        // Products without a promotion leave before their name is looked up; whether the promotion
        // is still running is tested further down.
        if (!promotion) continue;
        const ProductName name = ZuProductConfig::GetProductName(product->productId);
        if (!ZuProductConfig::IsMatchingPackageDetailType(name, &kKinds)) continue;
        if (!EndsLater(promotion)) continue;
        // A daily pack is sold again tomorrow: today's purchases decide; any
        // other pack is bought once it was ever bought.
        bool purchased = products.IsPurchasedProduct(product->productId);
        if (ZuProductConfig::IsMatchingPackageDetailType(name, PackDetailType::DAILY)) {
            const auto& history = products.GetTodayPurchaseHistory();
            // A daily pack bought yesterday but not today is unpurchased here, even if
            // IsPurchasedProduct answered true for it.
            purchased = std::any_of(history.begin(), history.end(),
                                    [&](const auto& entry) { return entry.productId == product->productId; });
        }
        // Purchased packs stay in the list and only carry the flag, so showing or hiding them is
        // left to the caller. The order is the one in which the table returns them.
        list.push_back(PackageEntry{product, name, purchased});
    }
    return list;
}
