/*
 * Reads the shop's product entries from ProductData.xml and answers lookups on them by
 * ProductName: product ids, art, localised texts and pack kinds. LoadData has to run first; until
 * then, and for a name without an entry, MetaFind answers NULL_META, so the getters need no null
 * checks. GetProductName goes the other way, from id to name. The pack lookups join two sources:
 * the entry's product id leads to a pack row in GameDB::product. The entries and both caches sit
 * in one state object, and LoadData empties them together.
 */
#include "data/tables/ProductData.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXml.h"
#include "core/text/ZuXmlNode.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/ZuEnum.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"

namespace Duskwarden::Model {

namespace {

using Meta = ZuProductConfig::ProductMeta;

// The static state: the entries in file order (the first of a name wins, and
// ids are looked up in that order), the id cache and the pack cache. Back to
// empty at the engine's static reset, like the tables they are read from.
struct ConfigState {
    std::vector<std::pair<ProductName, Meta>> metas;
    // Product id to name, filled by GetProductName with hits. std::less<> lets a string_view be
    // looked up without building a string.
    std::map<std::string, ProductName, std::less<>> indexCache;
    // Copies of pack rows, whatever their kind. A map keeps its nodes in place, so a pointer
    // handed out stays good while other packs are added, until the map is cleared.
    std::map<ProductName, PackData> packDataDic;
};

ConfigState& State() { return dw::ResetWithEngineInstance<ConfigState>(); }

std::string NameOf(ProductName name) { return PfEnumTable(name).ToString(name); }

// Being a texture entry, it makes GetTexture load the placeholder for an unlisted name without the
// "is Sprite" error, while GetSpriteName and GetAtlas log and answer empty or null.
Meta MakeNullMeta() {
    Meta meta;
    meta.artResourceType = ZuProductConfig::ArtResourceType::Texture;
    meta.resourceName = ZuProductConfig::NULL_TEXTURE;
    return meta;
}

// The optional text attribute; present but empty counts as given.
std::optional<std::string> OptionalText(const ZuXmlNode& node, std::string_view attribute) {
    std::string value;
    if (!node.GetAttr(attribute, value)) return std::nullopt;
    return value;
}

Meta ReadMeta(const ZuXmlNode& node, const std::string& elementName) {
    Meta meta;
    // A missing id is logged but the entry is kept, so its art and given texts still work.
    if (!node.GetAttr("ProductId", meta.productId))
        ZuLogger::LogError("[ProductData-" + elementName + "] DataLoad Failed !!! - productId");
    // Exactly "Texture" (case included) makes a texture; anything else,
    // or no attribute, a sprite.
    std::string resourceType;
    if (node.GetAttr("ResourceType", resourceType) && resourceType == "Texture")
        meta.artResourceType = ZuProductConfig::ArtResourceType::Texture;
    meta.atlas = OptionalText(node, "Atlas");
    node.GetAttr("ResourceName", meta.resourceName);
    meta.localizationName = OptionalText(node, "Name");
    meta.localizationPopupDesc = OptionalText(node, "PopupDesc");
    meta.localizationPopupTooltip = OptionalText(node, "PopupTooltip");
    return meta;
}

pf::Texture* LoadTexture(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture(name, true) : nullptr;
}

// A given key is used as it stands, even when empty. Without one the key is the prefix and the
// product id: id "abc" with the name prefix gives "Lobby_LUI/Shop_Item_Name/abc".
std::string KeyOr(const std::optional<std::string>& given, const char* prefix, ProductName name) {
    return given ? *given : prefix + ZuProductConfig::GetProductId(name);
}

} // namespace

// Held outside ConfigState, so a reference to it outlives LoadData.
const ZuProductConfig::ProductMeta& ZuProductConfig::NULL_META() {
    static const Meta meta = MakeNullMeta();
    return meta;
}

void ZuProductConfig::LoadData() {
    ConfigState& state = State();
    // Cleared before the file is read: both caches derive from the old entries, and a failed load
    // then leaves an empty table, not a stale one.
    state.metas.clear();
    state.indexCache.clear();
    state.packDataDic.clear();
    ZuXml xml;
    if (!xml.Load("ProductData.xml", true)) return; // the reader logged it; every lookup answers NULL_META
    for (const ZuXmlNode& child : xml.GetAllChildData("ProductData")) {
        if (!child.HasElement()) continue; // text between the elements
        const std::string elementName = child.p_xmlElement().Name();
        const ProductName name = ZuEnum::Convert<ProductName>(elementName);
        const bool known = std::any_of(state.metas.begin(), state.metas.end(),
                                       [&](const auto& entry) { return entry.first == name; });
        // A repeated element is dropped before ReadMeta, so its attributes are not read and log
        // nothing.
        if (known) continue;
        state.metas.emplace_back(name, ReadMeta(child, elementName));
    }
}

// Returns a copy, which the caller may keep across a later LoadData.
std::vector<std::pair<ProductName, ZuProductConfig::ProductMeta>> ZuProductConfig::Entries() { return State().metas; }

// The reference points into the entry list, so it must not be held across LoadData.
const ZuProductConfig::ProductMeta& ZuProductConfig::MetaFind(ProductName name) {
    for (const auto& [entryName, meta] : State().metas)
        if (entryName == name) return meta;
    return NULL_META();
}

std::string ZuProductConfig::GetProductId(ProductName name) { return MetaFind(name).productId; }

ZuProductConfig::ArtResourceType ZuProductConfig::GetArtResourceType(ProductName name) {
    return MetaFind(name).artResourceType;
}

std::string ZuProductConfig::GetAtlasName(ProductName name) { return MetaFind(name).atlas.value_or(""); }

std::string ZuProductConfig::GetSpriteName(ProductName name) {
    const Meta& meta = MetaFind(name);
    if (meta.artResourceType == ArtResourceType::Sprite) return meta.resourceName;
    ZuLogger::LogError("[ProductConfig.GetSpriteName] " + NameOf(name) + " is Texture. There is no sprite name");
    return {};
}

pf::ui::Atlas* ZuProductConfig::GetAtlas(ProductName name) {
    const Meta& meta = MetaFind(name);
    if (meta.artResourceType != ArtResourceType::Sprite) {
        ZuLogger::LogError("[ProductConfig.GetAtlas] " + NameOf(name) + " is Texture. There is no atlas");
        return nullptr;
    }
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // A missing resource role, an absent Atlas attribute and a failed load end in the same log
    // line; an absent attribute is requested as "" but logged as "NULL".
    if (pf::ui::Atlas* atlas = resources ? resources->LoadAtlas(meta.atlas.value_or("")) : nullptr) return atlas;
    ZuLogger::LogError("[ProductMeta.GetAtlas] " + meta.atlas.value_or("NULL") + " is not valid resource.");
    return nullptr;
}

// Falls back to NULL_TEXTURE both for a sprite entry, after logging, and for a texture that does
// not load. The result can still be null, for instance without a resource role.
pf::Texture* ZuProductConfig::GetTexture(ProductName name) {
    const Meta& meta = MetaFind(name);
    if (meta.artResourceType == ArtResourceType::Texture) {
        if (pf::Texture* texture = LoadTexture(meta.resourceName)) return texture;
    } else {
        ZuLogger::LogError("[ProductConfig.GetTexture] " + NameOf(name) +
                           " is Sprite. There is no Texture2D resource");
    }
    return LoadTexture(NULL_TEXTURE);
}

std::string ZuProductConfig::GetLocalizationName(ProductName name) {
    return LocalizationDB::Dynamic(KeyOr(MetaFind(name).localizationName, "Lobby_LUI/Shop_Item_Name/", name));
}

// Unlike the other texts, this one has no override attribute; the key always comes from the
// product id.
std::string ZuProductConfig::GetLocalizationDesc(ProductName name) {
    return LocalizationDB::Dynamic("Lobby_LUI/Shop_Item_Desc/" + GetProductId(name));
}

std::string ZuProductConfig::GetLocalizationPopupDesc(ProductName name) {
    return LocalizationDB::Dynamic(
        KeyOr(MetaFind(name).localizationPopupDesc, "Lobby_LUI/Shop_Item_PopUp_Desc/", name));
}

std::string ZuProductConfig::GetLocalizationPopupTooltip(ProductName name) {
    return LocalizationDB::Dynamic(GetLocalizationPopupTooltipKey(name));
}

std::string ZuProductConfig::GetLocalizationPopupTooltipKey(ProductName name) {
    return KeyOr(MetaFind(name).localizationPopupTooltip, "Lobby_LUI/Shop_Item_PopUp_Tooltip/", name);
}

ProductName ZuProductConfig::GetProductName(std::string_view productId) {
    ConfigState& state = State();
    // Only hits are cached, so an unknown id scans the entries again on each call.
    if (const auto cached = state.indexCache.find(productId); cached != state.indexCache.end())
        return cached->second;
    for (const auto& [name, meta] : state.metas) {
        if (meta.productId != productId) continue;
        state.indexCache.emplace(std::string(productId), name);
        return name;
    }
    return ProductName::NONE;
}

// Writes name in either case; on false it is NONE.
bool ZuProductConfig::TryGetProductName(std::string_view productId, ProductName& name) {
    name = GetProductName(productId);
    return name != ProductName::NONE;
}

bool ZuProductConfig::IsMatchingProductId(ProductName name, std::string_view productId) {
    return GetProductId(name) == productId;
}

// An inclusive test on the enum's numeric values, so it depends on ProductName's numbering: a
// value placed between the two bounds is included too.
bool ZuProductConfig::needCheckAvailable(ProductName name) {
    const auto value = static_cast<std::int32_t>(name);
    return value >= static_cast<std::int32_t>(ProductName::SEASON_VOTE_BY_GEM_1) &&
           value <= static_cast<std::int32_t>(ProductName::SEASON_VOTE_BY_VORN_POINT_100);
}

// Judged by the enum name's text alone, anywhere in it and case-sensitive; the pack row's kind is
// not consulted.
bool ZuProductConfig::IsActuationSkinProduct(ProductName name) {
    return NameOf(name).find("ACTUATION") != std::string::npos;
}

// Matches by name, not by number: true when MembershipType has an enumerator spelled the same.
bool ZuProductConfig::IsMembershipProduct(ProductName name) {
    return PfEnumTable(MembershipType{}).FindName(NameOf(name)).has_value();
}

bool ZuProductConfig::IsMatchingPackageDetailType(ProductName name, PackDetailType kind) {
    const PackData* pack = nullptr;
    return TryGetMatchingDetailTypePackage(name, kind, pack);
}

// Null and an empty list both answer false.
bool ZuProductConfig::IsMatchingPackageDetailType(ProductName name, const std::vector<PackDetailType>* kinds) {
    if (!kinds) return false;
    return std::any_of(kinds->begin(), kinds->end(),
                       [name](PackDetailType kind) { return IsMatchingPackageDetailType(name, kind); });
}

// On true, pack points at the cached copy, not at the row in ProductDB, so it does not dangle when
// that table is replaced; LoadData does invalidate it.
bool ZuProductConfig::TryGetMatchingDetailTypePackage(ProductName name, PackDetailType kind, const PackData*& pack) {
    pack = nullptr;
    ConfigState& state = State();
    auto cached = state.packDataDic.find(name);
    if (cached == state.packDataDic.end()) {
        const ProductDB* table = GameDB::product();
        const PackData* found = nullptr;
        // A miss is not cached, so a call made before the product table is there can succeed
        // later.
        if (!table || !table->TryGetPackData(GetProductId(name), found) || !found) return false;
        cached = state.packDataDic.emplace(name, *found).first;
    }
    // The kind is checked after caching, so asking one name for several kinds costs one table
    // lookup once its pack is found.
    if (cached->second.packDetailType != kind) return false;
    pack = &cached->second;
    return true;
}

} // namespace Duskwarden::Model
