#pragma once
// The rows of the shop's product table that the records reach as well as the
// table (data/tables/ProductDB.h): the draw kinds, draw rows with their
// probability lists, the goods a draw gives and their grade rows, the
// potential-skill, ticket and offline-goods rows, the products the client
// names in code, and the potential skill a player holds. JSON keys are the
// server's short keys; members a body lacks keep the defaults below.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Goods.h"
#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

struct SkillData; // a row of the skill table (data/tables/SkillDB.h)

namespace Duskwarden::Model {

enum class League : int; // the ranked leagues (data/records/ModelRecords.h)

// The products the client names in code, numbered from 0 in this order. The
// names are those of the presentation file's elements, misspellings included
// (POTENTIAL_SKILL_ACCELATE, DALIY_...), so none may change.
PF_ENUM(ProductName, std::int32_t,
        NONE, GOLD_5600, GOLD_31500, GOLD_70000, GOLD_154000, GEM_250, GEM_500, GEM_1200, GEM_2500, GEM_6500,
        GEM_14000, GEM_80, BEGINNERS_PACK, CHARACTER_PACK, CHARACTER_PACK2, NEW_CHARACTER_PACK, LEAGUE_UP_HORSE,
        LEAGUE_UP_BUFFALO, LEAGUE_UP_ELEPHANT, LEAGUE_UP_FOX, LEAGUE_UP_WOLF, LEAGUE_UP_LION, LEAGUE_UP_BEAR,
        LEAGUE_UP_DRAGON, GOLD_BOOSTER_GAME_10, GOLD_BOOSTER_GAME_100, GOLD_BOOSTER_TIME_24H, GOLD_BOOSTER_TIME_240H,
        LEAGUE_RANK_BOOSTER_GAME_10, LEAGUE_RANK_BOOSTER_GAME_100, LEAGUE_RANK_BOOSTER_TIME_24H,
        LEAGUE_RANK_BOOSTER_TIME_240H, REVIVE_1000, NICKNAME_CHANGE, RESEARCH_SUPPORT, EXPERT_RESEARCH_SUPPORT,
        TOURNAMENT_TICKET_SUPPORT, POTENTIAL_SKILL_FINDBREAD, POTENTIAL_SKILL_AMBUSH, POTENTIAL_SKILL_DETECT,
        POTENTIAL_SKILL_COUNTER, POTENTIAL_SKILL_ACCELATE, POTENTIAL_SKILL_FINDBULLET, POTENTIAL_SKILL_FINDARROW,
        POTENTIAL_SKILL_CHASE, POTENTIAL_SKILL_PROVOKE, POTENTIAL_SKILL_ADAPTATION, POTENTIAL_SKILL_WIDE_HEAL,
        POTENTIAL_SKILL_POACH, POTENTIAL_SKILL_FEVER, POTENTIAL_SKILL_RESTORATION, LIGHT_LUNCH_BOX,
        SUPPLY_BOX_OFFENCE, SUPPLY_BOX_DEFENCE, ICE_BOX, INVENTORY_EXTENDER, OBSERVER, DALIY_CHARACTER_EXP,
        DALIY_GOLD_1000, DALIY_EM_3, RANDOM_DNA, DAILY_GEM_FROM_LABYRINTH_POINT_1, DAILY_GEM_FROM_LABYRINTH_POINT_2,
        DAILY_GEM_FROM_LABYRINTH_POINT_3, SEASON_VOTE_BY_GEM_1, SEASON_VOTE_BY_GOLD_1, SEASON_VOTE_BY_VORN_POINT_1,
        SEASON_VOTE_BY_GEM_10, SEASON_VOTE_BY_GOLD_10, SEASON_VOTE_BY_VORN_POINT_10, SEASON_VOTE_BY_GEM_100,
        SEASON_VOTE_BY_GOLD_100, SEASON_VOTE_BY_VORN_POINT_100, EXPERIMENT_MEMORY_500, EXPERIMENT_MEMORY_2000,
        EXPERIMENT_MEMORY_5000, TOURNAMENT_TICKET_1, TOURNAMENT_TICKET_10, NICKNAME_CHANGE_TICKET,
        PVE_CHARGE_TICKET_01, PVE_FREE_TICKET_01, LABYRINTH_MEMBERSHIP, LABYRINTH_BOOSTER, ZIVIDU_ACTUATION_PACK_01,
        RURAD_ACTUATION_PACK_01, ZAHIR_ACTUATION_PACK_01, ZUZOZAD_ACTUATION_PACK_01, JENNY_ACTUATION_PACK_01,
        JP_ACTUATION_PACK_01, NADINE_ACTUATION_PACK_01, AYA_ACTUATION_PACK_01, HYEJIN_ACTUATION_PACK_01,
        ALEX_ACTUATION_PACK_01, CATHY_ACTUATION_PACK_01, BARBARA_ACTUATION_PACK_01, ISOL_ACTUATION_PACK_01,
        SILVIA_ACTUATION_PACK_01, CHIARA_ACTUATION_PACK_01, HART_ACTUATION_PACK_01, SHOICHI_ACTUATION_PACK_01,
        ARDA_ACTUATION_PACK_01, CAMILO_ACTUATION_PACK_01, BERNICE_ACTUATION_PACK_01, SISSELA_ACTUATION_PACK_01,
        ADELA_ACTUATION_PACK_01, ADRIANA_ACTUATION_PACK_01, NATHAPON_ACTUATION_PACK_01, RUZI_ACTUATION_PACK_01,
        LENOX_ACTUATION_PACK_01, SUA_ACTUATION_PACK_01, MAI_ACTUATION_PACK_01, JAN_ACTUATION_PACK_01,
        LUKE_ACTUATION_PACK_01, DANIEL_ACTUATION_PACK_01, RIO_ACTUATION_PACK_01, EVA_ACTUATION_PACK_01,
        NICKY_ACTUATION_PACK_01, DAILY_PACK_A, DAILY_PACK_B, DAILY_PACK_C, RUZI_FIRSTIAP_PACK_01,
        SUA_FIRSTIAP_PACK_01, MAI_FIRSTIAP_PACK_01);

// --- Draws ---

// The draw kinds; products and draw rows carry them by name.
PF_ENUM(ZuE_ROULETTE_TYPE, std::int32_t, (VORNPOINT_ROULETTE, 0), (SEASON_ROULETTE, 1), (ZOVUZA_ROULETTE, 2),
        (EVENT_ROULETTE, 3));
// The grades of the goods a draw gives, lowest first.
PF_ENUM(ZuE_RouletteGoodsGrade, std::int32_t, (NONE, 0), (D, 1), (C, 2), (B, 3), (A, 4), (S, 5), (SS, 6));
// The three bands the draw screens group the grades in: D, C and B are RARE,
// A is EPIC, S and SS are LEGEND.
PF_ENUM(ZuE_GachaAppearanceGrade, std::int32_t, (NONE, 0), (LEGEND, 1), (EPIC, 2), (RARE, 3));

// One grade row: the grade by name and its credit value.
struct RouletteGoodsGradeData {
    std::string grade; // a ZuE_RouletteGoodsGrade name
    std::int32_t credit = 0;
};
PF_JSON_FIELDS(RouletteGoodsGradeData, PF_JSON_KEY(grade, "grd"), PF_JSON_KEY(credit, "crd"));

// What the draw screens show of a grade row. The grade text converts by exact
// value name (ZuEnum::Convert, which logs a text that is none); such a row
// counts as NONE.
struct RouletteGoodsGradeExtend {
    static ZuE_RouletteGoodsGrade GetGradeType(const RouletteGoodsGradeData& data);
    // D..SS give 0..5, the order the lists sort by; NONE gives INT32_MIN.
    static std::int32_t GetOrder(const RouletteGoodsGradeData& data);
    static pf::Color32 GetGlowColor(const RouletteGoodsGradeData& data);
    static pf::Color32 GetBorderColor(const RouletteGoodsGradeData& data);
    static pf::Color32 GetLabelColor(const RouletteGoodsGradeData& data);
    // The band's name in the current language: "희귀", "영웅", "전설", else "일반".
    static std::string GetGradeName(const RouletteGoodsGradeData& data);
};

// Goods a draw can give, with their grade row.
class RouletteGoods : public Goods {
public:
    RouletteGoods() = default;
    RouletteGoods(GoodsType goodsType, std::string subType, std::int32_t amount, RouletteGoodsGradeData grade,
                  bool seasonLimit);

    RouletteGoodsGradeData rouletteGoodsGrade;
    bool seasonLimit = false; // limited to the season
    std::int32_t refundVp = 0; // point-currency refund shown for these goods

    PF_JSON_FIELDS_IN_CLASS(RouletteGoods, PF_JSON_BASE(Goods), PF_JSON_KEY(rouletteGoodsGrade, "rgg"),
                            PF_JSON_KEY(seasonLimit, "slm"), PF_JSON_KEY(refundVp, "rfb"));
};

// One entry of a probability list: what it gives and its probability as a
// fraction of 1. In the event draw, entries whose ratio is 0 or less are not
// drawn; the first of them carries the draw's credit amount.
struct RoulettePmf {
    RouletteGoods goods;
    double ratio = 0;
};
PF_JSON_FIELDS(RoulettePmf, PF_JSON_KEY(goods, "key"), PF_JSON_KEY(ratio, "value"));

// One draw row: the kind by name, its sale period (epoch milliseconds, held
// in local time) and its probability list in server order.
struct RouletteData {
    std::string type;
    bool isSeasonGotcha = false; // sent by the server, read by no rule
    pf::DateTime startDtm;
    pf::DateTime endDtm;
    std::vector<RoulettePmf> pmf;

    // The sum of the ratios above 0 (the entries that are drawn).
    double DrawnRatioSum() const;
};
PF_JSON_FIELDS(RouletteData, PF_JSON_KEY(type, "t"), PF_JSON_KEY(isSeasonGotcha, "ad"),
               PF_JSON_WITH(startDtm, "sd", pf::JsonEpochMs), PF_JSON_WITH(endDtm, "ed", pf::JsonEpochMs),
               PF_JSON_KEY(pmf, "pmf"));

// A draw reward record the server declares; nothing builds or reads it.
PF_ENUM(RouletteRewardType, std::int32_t, (NONE, 0), (OFFENSIVE_SUPPLY_BOX, 1), (DEFFENSIVE_SUPPLY_BOX, 2),
        (ICE_BOX, 3), (LIGHT_LUNCH_BOX, 4), (GOLD, 5), (GEM, 6), (CHARACTER, 7));
struct RouletteReward {
    std::int32_t amount = 0;
    RouletteRewardType rouletteRewardType = RouletteRewardType::NONE;
    std::int32_t ctc = 0;
};
PF_JSON_FIELDS(RouletteReward, PF_JSON_KEY(amount, "amt"), PF_JSON_KEY(rouletteRewardType, "rrt"),
               PF_JSON_KEY(ctc, "ctc"));
struct RouletteRewardExtension {
    static std::string GetSpriteName(RouletteRewardType type);
    // The localised name format with {0} for the amount; empty for CHARACTER
    // and numbers that name no reward.
    static std::string StringFormatProductName(RouletteRewardType type);
};

// --- Potential skills, tickets, offline goods ---

// One potential-skill row: sold as a product whose goods sub type is type.
struct PotentialSkillData {
    std::string type;
    std::int32_t characterSpecialty = 0; // the skill row the potential grants
    League minimumLeague{};              // lowest league that may equip it
    PlayMode playMode = PlayMode::NONE;  // TEAM: a team-mode potential; any other: solo

    bool IsTeamMode() const { return playMode == PlayMode::TEAM; }
};
PF_JSON_FIELDS(PotentialSkillData, PF_JSON_KEY(type, "t"), PF_JSON_KEY(characterSpecialty, "cs"),
               PF_JSON_KEY(minimumLeague, "ml"), PF_JSON_KEY(playMode, "bmd"));

// One offline-goods row.
struct OfflineType {
    std::int32_t code = 0;
    std::string type;
    std::string texture;
};
PF_JSON_FIELDS(OfflineType, PF_JSON_KEY(code, "c"), PF_JSON_KEY(type, "t"), PF_JSON_KEY(texture, "tex"));

// A potential skill the player holds.
struct UserPotentialSkill {
    std::int32_t skillId = 0;       // a row id of the skill table
    std::int64_t remainTime = 0;    // milliseconds of use left
    bool freeItem = false;          // granted free
    std::int32_t getBattleMode = 0; // the play mode the potential belongs to

    // The expiry becomes the device's current time plus remainTime; the
    // potential-skill list reply calls it for every entry when it arrives.
    void SetExpiredTime();
    // The expiry SetExpiredTime computed; the zero date before.
    pf::DateTime GetExpiredTime() const { return expiredTime_; }
    // The skill table's row of skillId; none without a table or row.
    const SkillData* GetSkillData() const;

    // Set by SetExpiredTime; does not travel. Public so the record stays an
    // aggregate (callers build it from its four wire fields).
    pf::DateTime expiredTime_{};
};
PF_JSON_FIELDS(UserPotentialSkill, PF_JSON_KEY(skillId, "si"), PF_JSON_KEY(remainTime, "rt"),
               PF_JSON_KEY(freeItem, "fi"), PF_JSON_KEY(getBattleMode, "bmd"));

} // namespace Duskwarden::Model

// One ticket row. The enumeration of ticket kinds of the same name is
// Duskwarden::Model::TicketType (data/records/ShopEnums.h).
struct TicketType {
    std::int32_t episode = 0; // read by no rule
    std::string type;         // the sub type of TICKET goods
    std::string texture;      // icon texture
};
PF_JSON_FIELDS(::TicketType, PF_JSON_KEY(episode, "ep"), PF_JSON_KEY(type, "t"), PF_JSON_KEY(texture, "tex"));
