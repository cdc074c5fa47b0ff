#pragma once
// What a player owns, as the server keeps it: owned goods entries
// (InvenGoods), the rooms of the avatar lab with the entries placed in them
// (LabGoods) and the timed productions of the production labs
// (LabProduction).
//
// The owned-goods manager (data/player/ZuInvenManager) and the product table
// sit above this library; a room reaches them through the role
// dw::RecordOwnedGoods, which the data module sets at registration.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Goods.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/ShopEnums.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

class BackgroundType;
namespace Duskwarden::Resource {
class GoodsResource;
}

namespace Duskwarden::Model {

// An owned goods entry: the goods with its inventory number, owner, in-use
// flag and expiry.
struct InvenGoods : Goods {
    // Empty, for the JSON reader.
    InvenGoods() = default;
    // The goods, owned by the signed-in user (0 before sign-in), expiring
    // now; num 0 marks an entry the client made itself.
    InvenGoods(GoodsType goodsType, std::string subType, std::int32_t amount);

    std::int64_t num = 0; // the server's inventory number; 0 for entries the client makes
    std::int64_t userNum = 0;
    bool isActivated = false; // the one in use of its kind
    pf::DateTime expireDtm;   // end of the period of a PERIOD_DAYS kind

    // A PERIOD_DAYS kind whose expiry lies before now; never for other kinds.
    bool isExpired() const;
    // The sub type is that text and the amount is above 0.
    bool IsHaveGoods(std::string_view subType) const;
    bool IsSameMembershipType(MembershipType type) const;
    // Shown in the inventory: a kind of the inventory set, where a TICKET must
    // name a ticket kind the inventory shows and a BOOSTER_DURATION a booster
    // kind it shows.
    bool IsShowInvenType() const;
    // A cosmetic the player can switch to.
    bool IsAvailableChange() const;
    // The inventory offers an action on it.
    bool IsInteractionGoods() const;
    // The inventory's tabs.
    bool IsPeriodCategory() const;
    bool IsItemCategory() const;
    bool IsMatchingEffectCategory() const;
    bool IsSpecialEffectCategory() const;
    // The remaining period, the in-use state or the amount, as the inventory
    // shows it (with the label colour tags).
    std::string GetAmountText() const;
};
PF_JSON_FIELDS(InvenGoods, PF_JSON_BASE(Goods), PF_JSON_KEY(num, "n"), PF_JSON_KEY(userNum, "un"),
               PF_JSON_KEY(isActivated, "ia"), PF_JSON_WITH(expireDtm, "ed", pf::JsonEpochMs));

// Kinds of lab room. The player's main room has the type NORMAL.
PF_ENUM(LabType, std::int32_t, (NONE, 0), (NORMAL, 1), (AVATAR, 2), (THEME, 3), (PRODUCT, 4));

// Sub types of the avatar bonus goods that speed up a production: the two
// time bonuses take 5 % and 10 % off, the count bonuses add products.
PF_ENUM(LabProductBonus, std::int32_t, (NONE, 0), (DECREASE_TIME_005, 1), (DECREASE_TIME_010, 2),
        (INCREASE_COUNT_01, 11), (INCREASE_COUNT_02, 12));

PF_ENUM(LabProductBonusType, std::int32_t, (NONE, 0), (DECREASE_TIME, 1), (INCREASE_TIME, 2), (DECREASE_COUNT, 11),
        (INCREASE_COUNT, 12));

// One room of the avatar lab and the owned entries placed in it.
class LabGoods {
public:
    std::int64_t userNum = 0;
    std::int64_t labNum = 0;
    LabType labType = LabType::NONE;
    std::string bgSubType; // sub type of the room's BACKGROUND goods
    bool isActivated = false;

    // The product table's background row of bgSubType; none without one.
    const BackgroundType* Background() const;
    // The picture of the room's BACKGROUND goods (the goods-resource
    // registry's entry of bgSubType); none before the data module is there.
    std::shared_ptr<const Duskwarden::Resource::GoodsResource> BackGroundResource() const;

    // Appends the entry's number (twice in the room when added twice) and
    // rewrites the components text; false for no entry.
    bool AddComponent(const InvenGoods* goods);
    // Takes out the first occurrence; a number not in the room is logged
    // and changes nothing (false).
    bool RemoveComponent(std::int64_t invenNum);
    bool Contains(std::int64_t invenNum) const;
    // The owned entries of that type placed in the room, in the room's
    // order. A number the player no longer owns is reported and skipped.
    std::vector<InvenGoods> GetComponents(GoodsType type) const;
    int GetCount(GoodsType type) const;
    // Takes every entry of that type out of the room.
    void RemoveAllByGoodsType(GoodsType type);

    // The inventory numbers of the placed entries: "cps" joined with ",",
    // "igl" as a list. The list is the source of truth; a room read without
    // "igl" has none.
    const std::string& components() const { return components_; }
    const std::optional<std::vector<std::int64_t>>& invenGoodsList() const { return invenGoodsList_; }

private:
    void RewriteComponents();
    // The numbers GetComponents finds for the type, with its reports.
    std::vector<std::int64_t> ComponentNums(GoodsType type) const;

    std::string components_;
    std::optional<std::vector<std::int64_t>> invenGoodsList_;

    PF_JSON_FIELDS_IN_CLASS(LabGoods, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(labNum, "lnm"),
                            PF_JSON_KEY(labType, "ltp"), PF_JSON_KEY(bgSubType, "sbt"),
                            PF_JSON_KEY(isActivated, "acti"), PF_JSON_KEY(components_, "cps"),
                            PF_JSON_KEY(invenGoodsList_, "igl"));
};

// A timed production running in a production lab. Read-only to its users:
// only replies fill it.
class LabProduction {
public:
    PF_ENUM_IN_CLASS(State, std::int32_t, (None, 0), (Wait, 1), (InProgress, 2), (Complete, 3));

    std::int64_t userNum() const { return userNum_; }
    std::int64_t labNum() const { return labNum_; }
    const std::string& components() const { return components_; }
    const pf::DateTime& startDtm() const { return startDtm_; }
    const pf::DateTime& endDtm() const { return endDtm_; }
    std::int32_t productCount() const { return productCount_; }
    bool acquire() const { return acquire_; }
    std::int32_t needTimeSec() const { return needTimeSec_; }

    // Wait while time is still needed before it runs, InProgress until the
    // end, then Complete, or None once the products were collected.
    State GetState() const;
    double GetTotalSeconds() const;
    // Negative after the end.
    double GetExpireSeconds() const;
    bool IsExpired() const;

private:
    std::int64_t userNum_ = 0;
    std::int64_t labNum_ = 0;
    std::string components_;
    pf::DateTime startDtm_;
    pf::DateTime endDtm_;
    std::int32_t productCount_ = 0;
    bool acquire_ = false;
    std::int32_t needTimeSec_ = 0;

    PF_JSON_FIELDS_IN_CLASS(LabProduction, PF_JSON_KEY(userNum_, "unm"), PF_JSON_KEY(labNum_, "lnm"),
                            PF_JSON_KEY(components_, "cps"), PF_JSON_WITH(startDtm_, "sdtm", pf::JsonEpochMs),
                            PF_JSON_WITH(endDtm_, "edtm", pf::JsonEpochMs), PF_JSON_KEY(productCount_, "pcnt"),
                            PF_JSON_KEY(acquire_, "acq"), PF_JSON_KEY(needTimeSec_, "nts"));
};

} // namespace Duskwarden::Model
