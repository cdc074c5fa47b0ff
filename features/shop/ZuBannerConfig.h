#pragma once
// The lobby banners' client table, "BannerTypeData.xml" of the bundles: how
// each promotion product or lobby event is advertised (texts, pictures, the
// featured skin, its order, whether it may open a dimmed popup at lobby
// entry), and the two shop questions the banner strips ask: which
// new-character pack and which promotion packs are on sale.
//
// The file's root "BannerTypeData" holds one element per definition, named
// exactly after a ZuE_BANNER_TYPE value (an event banner) or else a
// ProductName value, and one group "SkinPack" whose own attributes are a
// parent its children inherit from: the parent's worth, shop banner and
// mini banner where it names one, its skin code and sort order where not 0,
// and its dimmed-popup flag ANDed with the child's. The first definition of
// a key wins, top-level ones before the group's.
//
// Decided:
// - Every LoadData (the lobby calls it at each entry) reads the file anew and,
//   when it reads, replaces the table with what it read, so a changed
//   definition is seen without a restart; within one read the first
//   definition of a key still wins. A failed read (logged by the reader)
//   keeps the table as it was.
// - An element whose name is neither a banner type nor a product name is
//   logged and left out rather than stored under the empty product name.
//   So is an attribute that does not convert (logged by the reader): the
//   field keeps its default and the rest of the file is read.
// - A file without "SkinPack" is logged once per read; its other entries
//   stand.
// - Find answers a copy, so a definition a screen holds stays whole across a
//   reload.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/ProductRecords.h"
#include "data/records/ProductTableRecords.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_BANNER_TYPE, std::int32_t, (Product, 0), (FIRST_IAP, 1), (GEM_ACCUMULATE_EVENT, 2),
        (CONFIRMED_PICK_UP, 3), (VOTE, 4));
// The texts a banner shows.
PF_ENUM(ZuE_BannerLabelType, std::int32_t, (NONE, 0), (TITLE, 1), (PROMOTION, 2), (DESCRIPTION, 3), (WORTH, 4));

namespace pf {
class Texture;
}

class ZuBannerConfig : public ZuSingleton<ZuBannerConfig> {
public:
    using ProductName = Duskwarden::Model::ProductName;
    static constexpr const char* kFileName = "BannerTypeData.xml";
    // The placeholder picture of a banner without one.
    static constexpr const char* NULL_TEXTURE = "rainbow";

    // One definition; every field empty, 0 or false unless the file sets it.
    struct Definition {
        ZuE_BANNER_TYPE bannerType = ZuE_BANNER_TYPE::Product;
        ProductName productName{};
        std::string title; // the text key tail of the title, promotion line and description
        std::string worthString;
        std::string shopBannerTexture;
        std::string miniBannerTexture;
        bool useDimdPopup = false;
        std::int32_t skinCode = 0;
        std::int32_t sortOrder = 0;

        ZuE_BANNER_TYPE p_bannerType() const { return bannerType; }
        ProductName p_productName() const { return productName; }
        bool p_useDimdPopup() const { return useDimdPopup; }
        std::int32_t p_sortOrder() const { return sortOrder; }

        // The text of the kind, looked up in the text database (a missing
        // key reads as itself): TITLE is GetName for a skin-and-voice or a
        // first-purchase pack and a confirmed pick-up, else
        // "Lobby_LUI/Shop_Banner_Title/" + title; PROMOTION and DESCRIPTION
        // have fixed keys for those two pack kinds (and CHARACTER_PACK2 its
        // own promotion group); WORTH is empty without a worth key; NONE and
        // unknown kinds are empty.
        std::string GetLabel(ZuE_BannerLabelType labelType) const;
        // The banner's title text: the skin's name in the two skin packs'
        // titles, a fixed key per league-up and daily pack, per event kind;
        // empty for anything else.
        std::string GetName() const;
        // The shop banner picture; the placeholder "rainbow", with a logged
        // error, when the definition names none.
        pf::Texture* GetTexture() const;
        // The lobby mini banner "UIL_EventBanner_" + miniBannerTexture and
        // the dimmed popup's "ShopBanner/Popup_EventBanner_" + the same tail;
        // the placeholder when the tail is empty (logged) or the picture is
        // missing (silently).
        pf::Texture* GetMiniBannerTexture() const;
        pf::Texture* GetDimdPopupTexture() const;
        static pf::Texture* GetNullTexture();
        // The featured skin's full picture and its profile picture (the
        // character table's placeholder for skin 0 or a missing picture).
        pf::Texture* GetSkinTexture() const;
        pf::Texture* GetSkinThumTexture() const;
    };

    // A pack on sale: its product-table row (valid while the table lives),
    // its name and whether the player bought it.
    struct PackageEntry {
        const Duskwarden::Model::Product* product = nullptr;
        ProductName productName{};
        bool purchased = false;
    };

    void LoadData();
    bool p_isLoaded() const { return loaded_; }

    // The definition of an event banner type or of a product; an empty one
    // (not stored) when the table has none.
    Definition Find(ZuE_BANNER_TYPE bannerType) const;
    Definition Find(ProductName productName) const;

    // The NEW_CHARACTER_PACK while the product manager's new products name
    // it, its product and pack rows exist and its promotion ends later than
    // now; purchased when the player owns every goods of the pack. Else
    // empty.
    static std::vector<PackageEntry> GetNewCharacterPackageList(
        const std::vector<Duskwarden::Model::NewProduct>& newProducts);
    // In the product table's order, the PACK products with a promotion that
    // ends later than now whose pack is LEAGUE_UP, ACTUATION, DAILY or
    // FIRST_IAP; purchased when the purchase history names the product
    // (today's for a DAILY pack, which is sold again each day).
    static std::vector<PackageEntry> GetPackageList_PromotionPack();

private:
    friend class ZuSingleton<ZuBannerConfig>;
    ZuBannerConfig() = default;

    void Store(const Definition& definition);

    bool loaded_ = false;
    std::map<ZuE_BANNER_TYPE, Definition> byBannerType_;
    std::map<ProductName, Definition> byProductName_;
};
