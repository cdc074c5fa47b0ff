/*
 * Validates the shop's lists while the table is built, then answers lookups over them: products,
 * draws with their chances and schedules, grades, potential skills, packs and tickets. Rows that
 * fail a check are logged and dropped first, and the later searches rely on that, reading goods
 * types without catching errors. Searches run in table order and give pointers into the table's
 * own lists, so a result must not outlive the table. The pack and draw-band helpers at the end
 * combine these rows with the player's belongings, character names and localized texts.
 */
#include "data/tables/ProductDB.h"

#include <cmath>
#include <string>

#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuE_GachaAppearanceGrade;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;
using Duskwarden::Model::ZuE_RouletteGoodsGrade;

namespace {

// Gives the enum's text name, which is used for log lines and also as a search key, because the
// rows hold their types and grades as text.
template <class E> std::string NameOf(E value) { return PfEnumTable(value).ToString(value); }

// How far the drawn ratios of a draw row may be from 1, per drawn entry. The
// server's tables write each ratio to three decimals, a tenth of a percent
// (three entries of 0.333 for a third each), so each may be off by half of
// that last digit; a row off by more has an entry missing or doubled and
// would show chances that are not the draw's.
constexpr double kRatioToleranceEachEntry = 0.0005;

// The index is the row's position in the list as it was received, not in the list of kept rows.
void Refuse(std::string_view list, std::size_t index, std::string_view key, std::string_view why) {
    ZuLogger::LogError("[ProductDB] " + std::string(list) + " row " + std::to_string(index) + " (" +
                       std::string(key) + ") skipped: " + std::string(why));
}

// The goods type of a code, none when the code's type part is not a number
// or names no goods type.
std::optional<GoodsType> ReadGoodsType(const Goods& goods) {
    // Reading the type can throw on a malformed code, and a readable number can still lie outside
    // the enum; both cases end as an empty optional, so callers have one failure to handle.
    try {
        const GoodsType type = goods.goodsType();
        if (!ZuEnum::IsDefined(type)) return std::nullopt;
        return type;
    } catch (const pf::Exception&) {
        return std::nullopt;
    }
}

// Later code calls goodsType() on these rows without a try block. Dropping unreadable codes here
// is what keeps one bad row from throwing in the middle of an unrelated search.
std::vector<Duskwarden::Model::Product> CheckedProducts(std::vector<Duskwarden::Model::Product> rows) {
    std::vector<Duskwarden::Model::Product> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        // A product without goods is kept: the battle options skip it.
        if (row.goods && !ReadGoodsType(*row.goods)) {
            Refuse("products", i, row.productId, "unknown goods type in \"" + row.goods->goodsCode + "\"");
            continue;
        }
        // The row is moved only after its checks, since the refusal message still reads its id and
        // code.
        kept.push_back(std::move(row));
    }
    return kept;
}

// Keeps a draw row only when all its ratios are finite and the drawn ones add up to 1 within a
// tolerance that grows with the number of drawn entries.
std::vector<Duskwarden::Model::RouletteData> CheckedRoulettes(std::vector<Duskwarden::Model::RouletteData> rows) {
    std::vector<Duskwarden::Model::RouletteData> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        bool finite = true;
        int drawn = 0;
        // Only entries with a ratio above 0 widen the tolerance; an entry with ratio 0 can stand
        // in the list without being drawn.
        for (const auto& entry : row.pmf) {
            finite = finite && std::isfinite(entry.ratio);
            if (entry.ratio > 0) ++drawn;
        }
        // Finiteness needs its own test because a NaN sum compares false with any tolerance and
        // would pass. Three ratios of 0.333 sum to 0.999: the gap of 0.001 is within 3 * 0.0005 =
        // 0.0015, so the row stays. If one of them were missing, the sum of 0.666 would miss 1 by
        // 0.334 against an allowance of 0.001, and the row would be refused.
        const double sum = row.DrawnRatioSum();
        // The small allowance on top covers the binary sum of decimal fractions.
        if (!finite || std::fabs(sum - 1.0) > kRatioToleranceEachEntry * drawn + 1e-9) {
            Refuse("roulettes", i, row.type, "drawn probabilities sum to " + pf::Format("{0:0.######}", sum) + ", not 1");
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

// NONE is refused although the enum defines it, since it stands for no grade.
std::vector<Duskwarden::Model::RouletteGoodsGradeData>
CheckedGrades(std::vector<Duskwarden::Model::RouletteGoodsGradeData> rows) {
    std::vector<Duskwarden::Model::RouletteGoodsGradeData> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        ZuE_RouletteGoodsGrade grade{};
        // The parsed value serves only this test. The row keeps its text, and
        // FindRouletteGradeData later compares that text with the enum's name.
        if (!ZuEnum::TryGetValue(row.grade, grade) || grade == ZuE_RouletteGoodsGrade::NONE) {
            Refuse("rouletteGrades", i, row.grade, "no such grade");
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

// A potential skill's play mode decides whether it is a team or a solo one.
std::vector<Duskwarden::Model::PotentialSkillData>
CheckedPotentials(std::vector<Duskwarden::Model::PotentialSkillData> rows) {
    // Same pattern as the other checks: surviving rows keep their relative order, which matters
    // because searches by type return the first match.
    std::vector<Duskwarden::Model::PotentialSkillData> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        if (!ZuEnum::IsDefined(row.playMode)) {
            Refuse("potentialSkills", i, row.type, "undefined play mode " + NameOf(row.playMode));
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

// Checks the two enum fields of a pack but not the goods inside it, so code that walks a pack's
// goodsList must read each type through ReadGoodsType.
std::vector<PackData> CheckedPacks(std::vector<PackData> rows) {
    std::vector<PackData> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i];
        if (!ZuEnum::IsDefined(row.packCondition)) {
            Refuse("packs", i, row.type, "undefined pack condition " + NameOf(row.packCondition));
            continue;
        }
        if (!ZuEnum::IsDefined(row.packDetailType)) {
            Refuse("packs", i, row.type, "undefined pack kind " + NameOf(row.packDetailType));
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

// Collects addresses, not copies. The vector passed in must therefore be the one that stays alive
// and unchanged, not a temporary.
std::vector<const Duskwarden::Model::Product*> SkinTickets(const std::vector<Duskwarden::Model::Product>& products) {
    std::vector<const Duskwarden::Model::Product*> list;
    for (const auto& product : products)
        if (product.goods && product.goods->goodsType() == GoodsType::LIVE2D_SKIN_TICKET) list.push_back(&product);
    return list;
}

// A product without goods matches no type. Callers depend on this: after a true result, joined by
// &&, they use product.goods without a further null test.
bool IsType(const Duskwarden::Model::Product& product, GoodsType type) {
    return product.goods && product.goods->goodsType() == type;
}

// Works for any row with a text field named type. The comparison is exact, and among duplicates
// the earliest row wins. It logs nothing, so each caller writes a message naming its own list.
template <class Row> const Row* FindRow(const std::vector<Row>& rows, std::string_view type) {
    for (const Row& row : rows)
        if (row.type == type) return &row;
    return nullptr;
}

// Both ends are exclusive: at exactly startDtm or endDtm the draw counts as closed.
bool Inside(const pf::DateTime& now, const Duskwarden::Model::RouletteData& row) {
    return row.startDtm < now && now < row.endDtm;
}

} // namespace

// The last initializer reads the member products, not the model's list, which has been moved from
// by then. Members are initialized in the order of their declaration, so products must be declared
// before skinTicket. The pointers in skinTicket refer to elements of products, and anything that
// reallocates or reorders that vector would break them.
ProductDB::ProductDB(Model model)
    : products(CheckedProducts(std::move(model.products))), roulettes(CheckedRoulettes(std::move(model.roulettes))),
      rouletteGrades(CheckedGrades(std::move(model.rouletteGrades))),
      potentialSkills(CheckedPotentials(std::move(model.potentialSkills))), packs(CheckedPacks(std::move(model.packs))),
      tickets(std::move(model.tickets)), offlineGoods(std::move(model.offlines)), skinTicket(SkinTickets(products)) {
    LoadCatalogues();
}

// --- products ---

const Duskwarden::Model::Product* ProductDB::Find(std::string_view productId) const {
    for (const Product& product : products)
        if (product.productId == productId) return &product;
    ZuLogger::LogError("[ProductDB.Find data is null] productId = " + std::string(productId));
    return nullptr;
}

// Having no product of the type is a normal result here: the list is empty and nothing is logged.
std::vector<const Duskwarden::Model::Product*> ProductDB::FindAllByType(GoodsType type) const {
    std::vector<const Product*> list;
    for (const Product& product : products)
        if (IsType(product, type)) list.push_back(&product);
    return list;
}

// Requires both the type and the id to match, so an id that belongs to another type gives null,
// without a log line.
const Duskwarden::Model::Product* ProductDB::FindIdByType(GoodsType type, std::string_view productId) const {
    for (const Product& product : products)
        if (IsType(product, type) && product.productId == productId) return &product;
    return nullptr;
}

// The silent search behind several lookups below. They add their own error line on a miss, which
// keeps the message specific to what was asked for.
const Duskwarden::Model::Product* ProductDB::FindFirst(GoodsType type, std::string_view subType) const {
    for (const Product& product : products)
        if (IsType(product, type) && product.goods->subType() == subType) return &product;
    return nullptr;
}

const Duskwarden::Model::Product* ProductDB::FindType(GoodsType type, std::string_view subType) const {
    if (const Product* product = FindFirst(type, subType)) return product;
    ZuLogger::LogError("[ProductDB.FindType data is null] GoodsType = " + NameOf(type) +
                       "  subType = " + std::string(subType));
    return nullptr;
}

// The out pointer is overwritten in every case, with null on a miss. A miss is also logged,
// because FindType does the search.
bool ProductDB::TryFindType(GoodsType type, std::string_view subType, const Product*& product) const {
    product = FindType(type, subType);
    return product != nullptr;
}

// The purchase method is part of the match, so a character listed under several methods gives the
// row for the requested one, and a character listed only under other methods gives null.
const Duskwarden::Model::Product* ProductDB::FindCharacter(std::int32_t characterClass, PurchaseMethod method) const {
    for (const Product& product : products)
        if (IsType(product, GoodsType::CHARACTER) && product.goods->GetIntSubType() == characterClass &&
            product.purchaseMethod == method)
            return &product;
    ZuLogger::LogError("[ProductDB.FindCharacter data is null] characterClass = " + std::to_string(characterClass) +
                       "  PurchaseMethod = " + NameOf(method));
    return nullptr;
}

// Accepts still and LIVE2D skins alike and returns at once on a row with a purchase method. A row
// with NONE is only remembered and is returned when the loop ends without a better one. Null,
// without a log line, means no row has the skin.
const Duskwarden::Model::Product* ProductDB::FindCharacterSkin(std::int32_t skinType) const {
    const Product* first = nullptr;
    for (const Product& product : products) {
        if (!IsType(product, GoodsType::CHARACTER_SKIN) && !IsType(product, GoodsType::LIVE2D_SKIN)) continue;
        if (product.goods->GetIntSubType() != skinType) continue;
        // The one sold for something beats one given away (NONE), wherever
        // it stands; among equals the earlier wins.
        if (product.purchaseMethod != PurchaseMethod::NONE) return &product;
        if (!first) first = &product;
    }
    return first;
}

const Duskwarden::Model::Product* ProductDB::FindCharacterRecover() const {
    if (const Product* product = FindFirst(GoodsType::INSTANT, "CHARACTER_RECOVER")) return product;
    ZuLogger::LogError("[ProductDB.FindCharacterRecover data is null]");
    return nullptr;
}

// The sub type of a supply box product is the enum's name, so renaming an enum value would break
// the match with the loaded rows.
const Duskwarden::Model::Product* ProductDB::FindSupplyBox(Duskwarden::Model::SupplyBoxType supplyBoxType) const {
    const std::string name = NameOf(supplyBoxType);
    if (const Product* product = FindFirst(GoodsType::SUPPLY_BOX, name)) return product;
    ZuLogger::LogError("[ProductDB.FindSupplyBox data is null] supplyBoxType = " + name);
    return nullptr;
}

// --- draws ---

const Duskwarden::Model::Product* ProductDB::FindRoulette(ZuE_ROULETTE_TYPE type) const {
    if (const Product* product = FindType(GoodsType::ROULETTE, NameOf(type))) return product;
    ZuLogger::LogError(pf::Format("[ProductDB.FindRoulett data is null] {0} = {1}", "ZuE_ROULETTE_TYPE", NameOf(type)));
    return nullptr;
}

bool ProductDB::TryFindRoulette(ZuE_ROULETTE_TYPE type, const Product*& product) const {
    product = FindRoulette(type);
    return product != nullptr;
}

// The amount must be equal, not at least as large: asking for 10 does not return a product with
// 11.
std::vector<const Duskwarden::Model::Product*> ProductDB::FindRouletteList(PurchaseMethod method,
                                                                          std::int32_t amount) const {
    std::vector<const Product*> list;
    for (const Product& product : products)
        if (IsType(product, GoodsType::ROULETTE) && product.purchaseMethod == method && product.goods->amount == amount)
            list.push_back(&product);
    return list;
}

// Picks the earliest product in table order when several share the method and amount.
const Duskwarden::Model::Product* ProductDB::FindRoulette(PurchaseMethod method, std::int32_t amount) const {
    const auto list = FindRouletteList(method, amount);
    if (!list.empty()) return list.front();
    ZuLogger::LogError("[ProductDB.FindRoulett data is null] purchaseMethod = " + NameOf(method) +
                       "  amount = " + std::to_string(amount));
    return nullptr;
}

const Duskwarden::Model::RouletteData* ProductDB::FindRouletteData(ZuE_ROULETTE_TYPE type) const {
    return FindRouletteData(NameOf(type));
}

// Returns the first row of the type only. Where a type may have several rows, FindRouletteDataList
// gives them all.
const Duskwarden::Model::RouletteData* ProductDB::FindRouletteData(std::string_view type) const {
    if (const RouletteData* row = FindRow(roulettes, type)) return row;
    ZuLogger::LogError("[ProductDB.FindRouletteData data is null] rouletteType = " + std::string(type));
    return nullptr;
}

bool ProductDB::TryFindRouletteData(ZuE_ROULETTE_TYPE type, const RouletteData*& data) const {
    data = FindRouletteData(type);
    return data != nullptr;
}

std::vector<const Duskwarden::Model::RouletteData*> ProductDB::FindRouletteDataList(ZuE_ROULETTE_TYPE type) const {
    return FindRouletteDataList(NameOf(type));
}

std::vector<const Duskwarden::Model::RouletteData*> ProductDB::FindRouletteDataList(std::string_view type) const {
    std::vector<const RouletteData*> list;
    for (const RouletteData& row : roulettes)
        if (row.type == type) list.push_back(&row);
    if (list.empty()) ZuLogger::LogError("[ProductDB.FindRouletteData data is Zero] rouletteType = " + std::string(type));
    return list;
}

// The two halves are searched independently, so either pointer can be null while the other is set.
std::pair<const Duskwarden::Model::Product*, const Duskwarden::Model::RouletteData*>
ProductDB::FindRouletteInfo(ZuE_ROULETTE_TYPE type) const {
    const Product* product = FindRoulette(type);
    return {product, FindRouletteData(type)};
}

bool ProductDB::TryFindRouletteInfo(ZuE_ROULETTE_TYPE type,
                                    std::pair<const Product*, const RouletteData*>& info) const {
    info = FindRouletteInfo(type);
    // True means that at least one half was found, so a caller must still test each pointer before
    // using it.
    return info.first != nullptr || info.second != nullptr;
}

// Compares the draw's period with the clock of DateTime::Now(), whereas CheckServerTimeSchedule
// takes its time from ZuTimer::GetKST(). The two can disagree near the start or end of a period. A
// draw without a row counts as closed.
bool ProductDB::CheckSchedule(ZuE_ROULETTE_TYPE type) const {
    const RouletteData* row = FindRouletteData(type);
    return row && Inside(pf::DateTime::Now(), *row);
}

bool ProductDB::CheckServerTimeSchedule(ZuE_ROULETTE_TYPE type) const {
    const RouletteData* row = FindRouletteData(type);
    return row && Inside(ZuTimer::GetKST(), *row);
}

// The time is read once and used for both the comparison and the fallback. A missing or ended draw
// gives that same moment, so a countdown based on the result starts at about zero instead of a
// negative value. The start date plays no part: a draw that has not begun yet gives its end date.
pf::DateTime ProductDB::GetExpiredTime(ZuE_ROULETTE_TYPE type) const {
    const pf::DateTime now = pf::DateTime::Now();
    const RouletteData* row = FindRouletteData(type);
    return row && now < row->endDtm ? row->endDtm : now;
}

const Duskwarden::Model::RouletteGoodsGradeData* ProductDB::FindRouletteGradeData(ZuE_RouletteGoodsGrade grade) const {
    return FindRouletteGradeData(NameOf(grade));
}

const Duskwarden::Model::RouletteGoodsGradeData* ProductDB::FindRouletteGradeData(std::string_view grade) const {
    for (const RouletteGoodsGradeData& row : rouletteGrades)
        if (row.grade == grade) return &row;
    ZuLogger::LogError("[ProductDB.FindRouletteGradeData data is null] rouletteGrade = " + std::string(grade));
    return nullptr;
}

// --- potential skills, packs, tickets, offline goods ---

const Duskwarden::Model::PotentialSkillData* ProductDB::FindPotentialSkillData(std::string_view subType) const {
    if (const auto* row = FindRow(potentialSkills, subType)) return row;
    ZuLogger::LogError("[ProductDB.FindPotentialSkillData data is null] subType = " + std::string(subType));
    return nullptr;
}

const PackData* ProductDB::FindPackData(std::string_view subType) const {
    if (const auto* row = FindRow(packs, subType)) return row;
    ZuLogger::LogError("[ProductDB.FindPackData data is null] subType = " + std::string(subType));
    return nullptr;
}

// The leading :: picks the global TicketType.
const ::TicketType* ProductDB::FindTicket(std::string_view subType) const {
    if (const auto* row = FindRow(tickets, subType)) return row;
    ZuLogger::LogError("[ProductDB.FindTicket data is null] subType = " + std::string(subType));
    return nullptr;
}

const Duskwarden::Model::OfflineType* ProductDB::FindOfflineGoods(std::string_view subType) const {
    if (const auto* row = FindRow(offlineGoods, subType)) return row;
    ZuLogger::LogError("[ProductDB.FindOfflineGoods data is null] subType = " + std::string(subType));
    return nullptr;
}

// Goes from a shop product to its pack row: the sub type of the product's goods is the type of the
// pack. The search stops at the first product with the id, even when it has no goods or no pack
// row, and then the result is false with a null pack. Nothing is logged.
bool ProductDB::TryGetPackData(std::string_view productId, const PackData*& pack) const {
    pack = nullptr;
    for (const Product& product : products) {
        if (product.productId != productId) continue;
        if (product.goods) pack = FindRow(packs, product.goods->subType());
        break;
    }
    return pack != nullptr;
}

// --- season-pass, change and skin tickets ---

const Duskwarden::Model::Product* ProductDB::PassTicket(std::int32_t episode, bool (*amountFits)(std::int32_t)) const {
    // Shared search for season-pass tickets. For episode 3 it looks for TICKET goods with the sub
    // type "ZOVUZA_PASS_3" and returns the first whose amount passes the test. The test is a plain
    // function pointer, so the lambdas given to it cannot capture anything.
    const std::string subType = pf::Format("ZOVUZA_PASS_{0}", episode);
    for (const Product& product : products)
        if (IsType(product, GoodsType::TICKET) && product.goods->subType() == subType &&
            amountFits(product.goods->amount))
            return &product;
    return nullptr;
}

const Duskwarden::Model::Product* ProductDB::GetZovuzaPassTicket(std::int32_t episode) const {
    return GetZovuzaPassTicket(episode, false);
}

const Duskwarden::Model::Product* ProductDB::GetZovuzaPassTicket(std::int32_t episode, bool paid) const {
    // The amount tells the variants apart: exactly 1 is the unpaid ticket and any other number the
    // paid one.
    const Product* product = paid ? PassTicket(episode, [](std::int32_t amount) { return amount != 1; })
                                  : PassTicket(episode, [](std::int32_t amount) { return amount == 1; });
    if (!product)
        ZuLogger::LogError("[ProductDB.GetZovuzaPassTicket data is null] episode = " + std::to_string(episode));
    return product;
}

const Duskwarden::Model::Product* ProductDB::GetPremiumZovuzaPassTicket(std::int32_t episode) const {
    // Narrower than the paid test above: amounts of 0 or less count as paid there but are not
    // accepted here.
    const Product* product = PassTicket(episode, [](std::int32_t amount) { return amount > 1; });
    if (!product)
        ZuLogger::LogError("[ProductDB.GetPremiumZovuzaPassTicket data is null] episode = " + std::to_string(episode));
    return product;
}

const Duskwarden::Model::Product* ProductDB::GetChangeTicket(std::string_view subType) const {
    if (const Product* product = FindFirst(GoodsType::CHANGE_TICKET, subType)) return product;
    ZuLogger::LogError("[ProductDB.GetChangeTicket data is null] subType = " + std::string(subType));
    return nullptr;
}

// Searches only the list prepared by the constructor. Its products all have goods of the skin
// ticket type, which is why goods is used without a test. A miss gives null and no log line.
const Duskwarden::Model::Product* ProductDB::GetSkinTicket(std::int32_t skinCode) const {
    for (const Product* product : skinTicket)
        if (product->goods->GetIntSubType() == skinCode) return product;
    return nullptr;
}

// --- packs ---

const Goods* PackData::SkinGoods() const {
    // An unreadable goods code gives an empty optional, which equals neither type, so the entry is
    // passed over without stopping the search. The pointer refers into this pack's goodsList.
    for (const Goods& goods : goodsList) {
        const auto type = ReadGoodsType(goods);
        if (type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN) return &goods;
    }
    return nullptr;
}

namespace {

// Derives the character from the skin code by integer division: skin 1203 gives character 12. A
// pack without a skin asks for character 0, and the name is empty while the character table is not
// loaded.
std::string PackCharacterName(const PackData& pack) {
    const Goods* skin = pack.SkinGoods();
    const std::int32_t characterNum = skin ? skin->GetIntSubType() / 100 : 0;
    const CharacterDB* table = GameDB::character();
    return table ? table->GetCharacterName(characterNum) : std::string();
}

} // namespace

// Three kinds have a fixed picture; the others build the name from the pack's own type text, so
// each such type needs a sprite of that name.
std::string PackData::GetPackageSpriteName() const {
    switch (packDetailType) {
        case PackDetailType::CHARACTER_BUNDLE: return "Package_Character";
        case PackDetailType::NEW_CHARACTER: return "Package_New_Character";
        case PackDetailType::ACTUATION: return "Package_SkinVoice";
        default: return "Package_" + StringUtil::GetForceTitleCase(type);
    }
}

std::string PackData::GetName() const {
    // These two kinds share one text per kind with a place for the character's name, while other
    // packs have a text of their own under their type.
    if (packDetailType == PackDetailType::NEW_CHARACTER || packDetailType == PackDetailType::ACTUATION)
        return LocalizationDB::StringFormat(pf::Format("GoodsName/PACK/{0}", NameOf(packDetailType)),
                                            PackCharacterName(*this));
    return LocalizationDB::Dynamic("GoodsName/PACK/" + type);
}

std::string PackData::GetDesc() const {
    if (packDetailType == PackDetailType::NEW_CHARACTER || packDetailType == PackDetailType::ACTUATION) {
        const Goods* skin = SkinGoods();
        // Without a skin there is nothing to describe, so the result is empty. GetName makes no
        // such test and still returns its text.
        if (!skin) return {};
        std::string second;
        // The second insert depends on the kind: the skin's detail name for a new character, the
        // name of the first voice goods for the other. A pack without a voice leaves it empty.
        if (packDetailType == PackDetailType::NEW_CHARACTER) {
            second = GoodsTexts::GetDetailName(*skin);
        } else {
            for (const Goods& goods : goodsList)
                if (ReadGoodsType(goods) == GoodsType::CHARACTER_VOICE) {
                    second = GoodsTexts::GetName(goods);
                    break;
                }
        }
        return LocalizationDB::StringFormat(pf::Format("GoodsDesc/PACK/{0}", NameOf(packDetailType)),
                                            PackCharacterName(*this), second);
    }
    return LocalizationDB::Dynamic("GoodsDesc/PACK/" + type);
}

// The key uses the kind rather than the type, so packs of one kind share their caution text.
std::string PackData::GetCaution() const {
    return LocalizationDB::Dynamic(pf::Format("GoodsCaution/PACK/{0}", NameOf(packDetailType)));
}

// Counts the goods the player already has and compares the count with the size of the pack. Each
// entry adds at most one, so the result is true only when every entry counted; a pack of three
// with two owned gives 2 >= 3, false. A pack without goods gives true.
bool PackData::IsNewCharacterPackPurchased() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    std::size_t owned = 0;
    for (const Goods& goods : goodsList) {
        const auto type = ReadGoodsType(goods);
        // Without a player, or with an unreadable type, the entry stays uncounted, and one
        // uncounted entry is enough to make the result false.
        if (!player || !type) continue;
        const std::int32_t code = goods.GetIntSubType();
        const auto& skins = player->p_characterSkins;
        switch (*type) {
            case GoodsType::LIVE2D_SKIN:
                if (skins)
                    for (const auto& skin : *skins)
                        if (skin.characterSkinType == code) {
                            // A LIVE2D skin counts by its activeLive2D mark, not by the owned mark
                            // used for still skins. The inner break ends the search at the first
                            // skin with this code and keeps an entry from being counted twice.
                            if (skin.activeLive2D) ++owned;
                            break;
                        }
                break;
            case GoodsType::CHARACTER_SKIN:
                // Decided: the shop's skin list is the player's skin list;
                // a skin it lists counts when it is marked owned.
                if (skins)
                    for (const auto& skin : *skins)
                        if (skin.characterSkinType == code) {
                            if (skin.owned) ++owned;
                            break;
                        }
                break;
            case GoodsType::CHARACTER:
                if (player->IsOwnCharacter(static_cast<Duskwarden::Model::ZuE_CharacterClass>(code), true)) ++owned;
                break;
            // Goods of other kinds, a voice for instance, are never counted, so a pack that
            // contains one does not report as purchased.
            default: break;
        }
    }
    return owned >= goodsList.size();
}

// --- draw kinds and bands ---

std::int32_t RouletteTypeExtension::GetEventRouletteCredit() {
    const ProductDB* table = GameDB::product();
    const Duskwarden::Model::RouletteData* row =
        table ? table->FindRouletteData(ZuE_ROULETTE_TYPE::EVENT_ROULETTE) : nullptr;
    if (!row) return 0;
    for (const auto& entry : row->pmf)
        if (entry.ratio <= 0) return entry.goods.amount;
    return 0;
}

const Duskwarden::Model::RouletteGoodsGradeData*
RouletteTypeExtension::GetRouletteGradeData(ZuE_GachaAppearanceGrade band) {
    const ProductDB* table = GameDB::product();
    if (!table) return nullptr;
    // Each band is represented by one grade, even where GetAppearanceInfo lists the credits of
    // several: LEGEND by SS though it also covers S, and RARE by B though it also covers C and D.
    switch (band) {
        case ZuE_GachaAppearanceGrade::LEGEND: return table->FindRouletteGradeData(ZuE_RouletteGoodsGrade::SS);
        case ZuE_GachaAppearanceGrade::EPIC: return table->FindRouletteGradeData(ZuE_RouletteGoodsGrade::A);
        case ZuE_GachaAppearanceGrade::RARE: return table->FindRouletteGradeData(ZuE_RouletteGoodsGrade::B);
        case ZuE_GachaAppearanceGrade::NONE: break;
    }
    return nullptr;
}

std::tuple<const Duskwarden::Model::RouletteGoodsGradeData*, double, std::string>
RouletteTypeExtension::GetAppearanceInfo(ZuE_ROULETTE_TYPE type, ZuE_GachaAppearanceGrade band, double sum) {
    // The event draw is handled before the sum is tested, so it returns its grade row and credit
    // even for a sum of 0. Its credit comes from the draw itself and not from the grade rows.
    if (type == ZuE_ROULETTE_TYPE::EVENT_ROULETTE)
        return {GetRouletteGradeData(band), sum, std::to_string(GetEventRouletteCredit())};
    // A band with no chance in this draw gives a null row, 0 and an empty text, so callers must
    // test the row before using it.
    if (sum <= 0) return {nullptr, 0, std::string()};
    const ProductDB* table = GameDB::product();
    // A missing table or grade row counts as credit 0, which keeps the number of values in the
    // joined text the same.
    const auto credit = [table](ZuE_RouletteGoodsGrade grade) {
        const auto* row = table ? table->FindRouletteGradeData(grade) : nullptr;
        return row ? row->credit : 0;
    };
    switch (band) {
        // The credits are listed from the lowest grade to the highest: with 1 for D, 2 for C and 5
        // for B the text is "1, 2, 5".
        case ZuE_GachaAppearanceGrade::RARE:
            return {GetRouletteGradeData(band), sum,
                    pf::Format("{0}, {1}, {2}", credit(ZuE_RouletteGoodsGrade::D), credit(ZuE_RouletteGoodsGrade::C),
                               credit(ZuE_RouletteGoodsGrade::B))};
        case ZuE_GachaAppearanceGrade::EPIC:
            return {GetRouletteGradeData(band), sum, std::to_string(credit(ZuE_RouletteGoodsGrade::A))};
        case ZuE_GachaAppearanceGrade::LEGEND:
            return {GetRouletteGradeData(band), sum,
                    pf::Format("{0}, {1}", credit(ZuE_RouletteGoodsGrade::S), credit(ZuE_RouletteGoodsGrade::SS))};
        case ZuE_GachaAppearanceGrade::NONE: break;
    }
    return {nullptr, 0, std::string()};
}
