#pragma once
// The shop's product table: the products, the draw rows with their
// probability lists, the draw grades, the potential skills, the packs, the
// ticket rows and the offline-goods rows, each in server order, with a
// derived list of the products that sell Live2D skin tickets. The game-data
// loader fills it from the server table "product" (GameDB::product); it is
// read-only afterwards and a new load replaces it whole.
//
// Every lookup scans its list from the front and the first match wins; a
// miss answers none, false or an empty list, and the lookups that say so log
// one error line naming the table, the lookup and the key.
//
// Decided: rows that no rule can read soundly are skipped when the table is
// built, with one "[ProductDB]" line naming the list and the row, so that the
// rest of the table stays usable and a lookup of the skipped row answers
// none: a product whose goods code names no goods type, a draw row whose
// drawn probabilities (the ratios above 0) do not sum to 1, a grade row whose
// grade is no grade name, a pack whose condition or kind is no value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "data/records/ModelRecords.h"
#include "data/records/ProductTableRecords.h"
#include "data/records/ShopEnums.h"
// --- CosmeticCatalogues ---
#include "data/tables/CosmeticCatalogues.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

// When the shop's package list shows a pack: ALWAYS at any time, the others
// only while they have a promotion.
PF_ENUM(PackCondition, std::int32_t, (NONE, 0), (MAX_GRADE_CHARACTER, 1), (ALWAYS, 2));
// The kind of a pack; it decides the pack's picture and texts. ACTUATION is a
// skin-and-voice pack.
PF_ENUM(PackDetailType, std::int32_t, (NONE, 0), (LEAGUE_UP, 1), (DAILY, 2), (CHARACTER_BUNDLE, 3), (NEW_CHARACTER, 4),
        (STARTER, 5), (ACTUATION, 6), (FIRST_IAP, 7));

// One pack row: sold as a product of goods type PACK whose goods sub type is
// type. Its skin goods are the first entry of goodsList of type
// CHARACTER_SKIN or LIVE2D_SKIN; their character is the skin code / 100.
class PackData {
public:
    std::string type;
    PackCondition packCondition = PackCondition::NONE;
    PackDetailType packDetailType = PackDetailType::NONE;
    std::vector<Duskwarden::Model::Goods> goodsList;

    // "Package_Character", "Package_New_Character", "Package_SkinVoice" for
    // the bundle, new-character and skin-and-voice packs; else "Package_"
    // and type in forced title case ("LEAGUE_UP_FOX" gives "League_Up_Fox").
    std::string GetPackageSpriteName() const;
    // The localised name: for NEW_CHARACTER and ACTUATION the text of
    // "GoodsName/PACK/{kind}" with the character's name as {0}; else the
    // text of "GoodsName/PACK/" and type.
    std::string GetName() const;
    // The localised description: for NEW_CHARACTER "GoodsDesc/PACK/NEW_CHARACTER"
    // with the character's name and the skin's detail name; for ACTUATION
    // "GoodsDesc/PACK/ACTUATION" with the character's name and the name of
    // the first voice goods (empty without one); both empty without skin
    // goods. Else the text of "GoodsDesc/PACK/" and type.
    std::string GetDesc() const;
    // The localised "GoodsCaution/PACK/{kind name}".
    std::string GetCaution() const;
    // Whether the player owns every entry (an empty pack counts as owned): a
    // Live2D skin held with Live2D active, a skin the shop reports as owned,
    // a character owned outright (trials do not count). Other goods are
    // never owned.
    bool IsNewCharacterPackPurchased() const;

    // The skin goods, none without.
    const Duskwarden::Model::Goods* SkinGoods() const;
};
PF_JSON_FIELDS(PackData, PF_JSON_KEY(type, "t"), PF_JSON_KEY(packCondition, "pc"), PF_JSON_KEY(packDetailType, "pt"),
               PF_JSON_KEY(goodsList, "gl"));

// The cosmetic catalogues and their lookups (FindFurniture ...) come from
// CosmeticCatalogues, read when the table is built from its model.
class ProductDB : public CosmeticCatalogues {
public:
    using Product = Duskwarden::Model::Product;
    using RouletteData = Duskwarden::Model::RouletteData;
    using RouletteGoodsGradeData = Duskwarden::Model::RouletteGoodsGradeData;
    using PotentialSkillData = Duskwarden::Model::PotentialSkillData;
    using OfflineType = Duskwarden::Model::OfflineType;
    using ZuE_ROULETTE_TYPE = Duskwarden::Model::ZuE_ROULETTE_TYPE;
    using ZuE_RouletteGoodsGrade = Duskwarden::Model::ZuE_RouletteGoodsGrade;
    using PurchaseMethod = Duskwarden::Model::PurchaseMethod;
    using GoodsType = Duskwarden::Model::GoodsType;

    // The server's form; a list absent from the JSON is empty. The cosmetic
    // lists the server also sends are not read: those catalogues come from
    // the client's own files.
    struct Model {
        std::vector<Product> products;
        std::vector<RouletteData> roulettes;
        std::vector<RouletteGoodsGradeData> rouletteGrades;
        std::vector<PotentialSkillData> potentialSkills;
        std::vector<PackData> packs;
        std::vector<::TicketType> tickets;
        std::vector<OfflineType> offlines;
    };

    // An empty table: every list empty.
    ProductDB() = default;
    explicit ProductDB(Model model);

    // --- products ---
    // The first product with that id; none after logging
    // "[ProductDB.Find data is null] productId = " and the id.
    const Product* Find(std::string_view productId) const;
    // Every product of the goods type, in table order; no log.
    std::vector<const Product*> FindAllByType(GoodsType type) const;
    // The first product of the type with that id; none, no log.
    const Product* FindIdByType(GoodsType type, std::string_view productId) const;
    // The product of the goods type and sub type; none after logging
    // "[ProductDB.FindType data is null] GoodsType = <name>  subType = <sub type>".
    const Product* FindType(GoodsType type, std::string_view subType) const;
    bool TryFindType(GoodsType type, std::string_view subType, const Product*& product) const;
    // The CHARACTER product of the class (its integer sub type) and method;
    // none after logging "[ProductDB.FindCharacter data is null]
    // characterClass = <n>  PurchaseMethod = <name>".
    const Product* FindCharacter(std::int32_t characterClass, PurchaseMethod method) const;
    // The CHARACTER_SKIN or LIVE2D_SKIN product of the skin code: of several,
    // the first with a purchase method, else the first; none, no log.
    const Product* FindCharacterSkin(std::int32_t skinType) const;
    // The INSTANT product "CHARACTER_RECOVER"; none after logging.
    const Product* FindCharacterRecover() const;
    // The SUPPLY_BOX product of the box kind; none after logging.
    const Product* FindSupplyBox(Duskwarden::Model::SupplyBoxType supplyBoxType) const;

    // --- draws ---
    // FindType(ROULETTE, kind name); a miss logs that and
    // "[ProductDB.FindRoulett data is null] ZuE_ROULETTE_TYPE = <kind name>".
    const Product* FindRoulette(ZuE_ROULETTE_TYPE type) const;
    bool TryFindRoulette(ZuE_ROULETTE_TYPE type, const Product*& product) const;
    // The ROULETTE product of the method that sells that many draws at once;
    // none after logging.
    const Product* FindRoulette(PurchaseMethod method, std::int32_t amount) const;
    // Every product FindRoulette(method, amount) would consider; no log.
    std::vector<const Product*> FindRouletteList(PurchaseMethod method, std::int32_t amount) const;
    // The first draw row of the kind; none after logging
    // "[ProductDB.FindRouletteData data is null] rouletteType = <name>".
    const RouletteData* FindRouletteData(ZuE_ROULETTE_TYPE type) const;
    const RouletteData* FindRouletteData(std::string_view type) const;
    bool TryFindRouletteData(ZuE_ROULETTE_TYPE type, const RouletteData*& data) const;
    // Every draw row of the kind; an empty list logs
    // "[ProductDB.FindRouletteData data is Zero] rouletteType = <name>".
    std::vector<const RouletteData*> FindRouletteDataList(ZuE_ROULETTE_TYPE type) const;
    std::vector<const RouletteData*> FindRouletteDataList(std::string_view type) const;
    // (FindRoulette, FindRouletteData) of the kind; either may be none.
    std::pair<const Product*, const RouletteData*> FindRouletteInfo(ZuE_ROULETTE_TYPE type) const;
    // True when either half was found.
    bool TryFindRouletteInfo(ZuE_ROULETTE_TYPE type, std::pair<const Product*, const RouletteData*>& info) const;
    // The device's local time is strictly inside the kind's sale period
    // (false at either end and without a row).
    bool CheckSchedule(ZuE_ROULETTE_TYPE type) const;
    // The same with Korea time (ZuTimer::GetKST, the last server time plus
    // nine hours) in place of the device clock.
    bool CheckServerTimeSchedule(ZuE_ROULETTE_TYPE type) const;
    // The row's end while the device clock is strictly before it; else the
    // device's current time.
    pf::DateTime GetExpiredTime(ZuE_ROULETTE_TYPE type) const;
    // The grade row of the grade; none after logging
    // "[ProductDB.FindRouletteGradeData data is null] rouletteGrade = <name>".
    const RouletteGoodsGradeData* FindRouletteGradeData(ZuE_RouletteGoodsGrade grade) const;
    const RouletteGoodsGradeData* FindRouletteGradeData(std::string_view grade) const;

    // --- potential skills, packs, tickets, offline goods ---
    // Each the first row whose type equals; none after logging
    // "[ProductDB.Find<What> data is null] subType = <sub type>".
    const PotentialSkillData* FindPotentialSkillData(std::string_view subType) const;
    const PackData* FindPackData(std::string_view subType) const;
    const ::TicketType* FindTicket(std::string_view subType) const;
    const OfflineType* FindOfflineGoods(std::string_view subType) const;
    // The pack row of the product with that id (its goods sub type); false
    // with no pack when either is missing; no log.
    bool TryGetPackData(std::string_view productId, const PackData*& pack) const;

    // --- season-pass, change and skin tickets ---
    // The TICKET products "ZOVUZA_PASS_{episode}": the normal pass has amount
    // exactly 1, the premium pass an amount above 1. With paid, any amount
    // other than 1. None after logging the episode.
    const Product* GetZovuzaPassTicket(std::int32_t episode) const;
    const Product* GetZovuzaPassTicket(std::int32_t episode, bool paid) const;
    const Product* GetPremiumZovuzaPassTicket(std::int32_t episode) const;
    // The first CHANGE_TICKET product of the sub type; none after logging.
    const Product* GetChangeTicket(std::string_view subType) const;
    // The first Live2D skin-ticket product of the skin code; none, no log.
    const Product* GetSkinTicket(std::int32_t skinCode) const;
    bool IsSkinWithTicket(std::int32_t skinCode) const { return GetSkinTicket(skinCode) != nullptr; }

    const std::vector<Product> products{};
    const std::vector<RouletteData> roulettes{};
    const std::vector<RouletteGoodsGradeData> rouletteGrades{};
    const std::vector<PotentialSkillData> potentialSkills{};
    const std::vector<PackData> packs{};
    const std::vector<::TicketType> tickets{};
    const std::vector<OfflineType> offlineGoods{};
    // The LIVE2D_SKIN_TICKET products, in table order (pointers into products).
    const std::vector<const Product*> skinTicket{};

private:
    const Product* FindFirst(GoodsType type, std::string_view subType) const;
    const Product* PassTicket(std::int32_t episode, bool (*amountFits)(std::int32_t)) const;
};
PF_JSON_FIELDS(ProductDB::Model, products, roulettes, rouletteGrades, potentialSkills, packs, tickets, offlines);

// What the draw screens derive from the draw kinds and bands.
struct RouletteTypeExtension {
    using Grade = Duskwarden::Model::RouletteGoodsGradeData;
    // The credit amount of the event draw: the goods amount of the first
    // entry of its probability list whose ratio is 0 or less; 0 without a
    // row (FindRouletteData logs) or such an entry.
    static std::int32_t GetEventRouletteCredit();
    // (grade row, sum, credit text) of a band. The event draw: the band's
    // row whatever the sum, and GetEventRouletteCredit in decimal. Other
    // kinds: a sum of 0 or less gives (none, 0, ""); RARE the row of B and
    // the credits of D, C, B as "{0}, {1}, {2}"; EPIC the row of A and its
    // credit; LEGEND the row of SS and the credits of S, SS as "{0}, {1}".
    static std::tuple<const Grade*, double, std::string>
    GetAppearanceInfo(Duskwarden::Model::ZuE_ROULETTE_TYPE type, Duskwarden::Model::ZuE_GachaAppearanceGrade band,
                      double sum);
    // The band's grade row in GameDB's table: LEGEND the row of SS, EPIC of
    // A, RARE of B; none for the other bands.
    static const Grade* GetRouletteGradeData(Duskwarden::Model::ZuE_GachaAppearanceGrade band);
};
