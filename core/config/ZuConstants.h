#pragma once
// The fixed values many screens share, grouped by feature. Numbers, texts,
// colours and vectors are compile-time constants; the tables (lists and maps)
// are functions that build their table once, on first use, and hand out the
// same unchanging object ever after. A caller that wants to change a table
// copies it first.
//
// Maps walk in the order they are listed here (pf::OrderedMap), as screens
// that list their entries rely on.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/InputEnums.h"
#include "core/config/ModelEnums.h"
#include "core/config/ZuSupplyBoxInfo.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class Culture;
}

struct ZuConstants {
    ZuConstants() = delete;

    using ColorPair = std::pair<pf::Color32, pf::Color32>;

    // Texts are colour codes for label markup; the rest are colours.
    struct Colors {
        static constexpr std::string_view COLLECTION_DEACTIVE = "A5A5A5";
        static constexpr std::string_view COLLECTION_ACTIVE = "FFAE00";
        static constexpr pf::Color32 WHITE{255, 255, 255, 255};
        static constexpr pf::Color32 SS_GLOW_COLOR{255, 178, 11, 255};
        static constexpr pf::Color32 SS_BORDER_COLOR{255, 231, 154, 255};
        static constexpr pf::Color32 A_GLOW_COLOR{215, 131, 238, 255};
        static constexpr pf::Color32 A_BORDER_COLOR{249, 216, 251, 255};
        static constexpr pf::Color32 B_GLOW_COLOR{111, 165, 255, 255};
        static constexpr pf::Color32 B_BORDER_COLOR{255, 255, 255, 255};
        static constexpr pf::Color32 DEFAULT_GLOW_COLOR{143, 143, 143, 255};
        static constexpr pf::Color32 DEFAULT_BORDER_COLOR{143, 143, 143, 255};
        static constexpr pf::Color32 SS_LABEL_COLOR{255, 215, 56, 255};
        static constexpr pf::Color32 A_LABEL_COLOR{208, 94, 255, 255};
        static constexpr pf::Color32 B_LABEL_COLOR{42, 192, 255, 255};
        static constexpr pf::Color32 LEGEND_GRADE{157, 107, 57, 255};
        static constexpr pf::Color32 EPIC_GRADE{106, 46, 148, 255};
        static constexpr pf::Color32 RARE_GRADE{50, 51, 137, 255};
        static constexpr pf::Color32 UNCOMMON_GRADE{48, 97, 70, 255};
        static constexpr pf::Color32 COMMON_GRADE{86, 78, 88, 255};
        static constexpr pf::Color32 PRIVATE_TAG{106, 102, 111, 76};
        static constexpr pf::Color32 SCENARIO_TAG{147, 111, 193, 76};
        static constexpr pf::Color32 SINGLE_TAG{65, 119, 175, 76};
        static constexpr pf::Color32 NORMAL_TAG{193, 213, 225, 76};
        static constexpr pf::Color32 RANK_TAG{207, 93, 93, 76};
        static constexpr pf::Color32 TEAM_TAG{80, 136, 115, 76};
        static constexpr pf::Color32 TOURNAMENT_TAG{214, 166, 90, 76};
        static constexpr pf::Color32 DEFAULT_RANK_LABEL{129, 134, 145, 76};
        static constexpr pf::Color32 WIN_RANK_LABEL{232, 223, 164, 76};
        static constexpr pf::Color32 ZOVUZA_DEFAULT_PROGRESS{255, 255, 255, 255};
        static constexpr pf::Color32 ZOVUZA_PAID_PROGRESS{255, 218, 93, 255};
        // Byte colours as floats: each byte divided by 255.
        static constexpr pf::Color ZOVUZA_SIREN_RED_COLOR{176 / 255.f, 0 / 255.f, 0 / 255.f, 255 / 255.f};
        static constexpr ColorPair SUPPLY_MATERIAL_COLOR{pf::Color32{255, 161, 54, 255},
                                                         pf::Color32{255, 214, 107, 76}};
        static constexpr ColorPair SUPPLY_RECOVERY_COLOR{pf::Color32{150, 197, 255, 255},
                                                         pf::Color32{107, 199, 255, 76}};
        static constexpr pf::Color SKILL_RED_COLOR{0.99f, 0.28f, 0.25f, 1.f};
        static constexpr pf::Color SKILL_BLUE_COLOR{0.34f, 0.96f, 0.87f, 1.f};
        static constexpr pf::Color SKILL_GREEN_COLOR{161 / 255.f, 255 / 255.f, 100 / 255.f, 255 / 255.f};
        static constexpr pf::Color32 A_TYPE_COLOR{255, 111, 186, 255};
        static constexpr pf::Color32 B_TYPE_COLOR{96, 197, 255, 255};
        static constexpr pf::Color32 C_TYPE_COLOR{215, 255, 111, 255};
        static constexpr pf::Color32 D_TYPE_COLOR{255, 209, 111, 255};
        static constexpr pf::Color32 B_TYPE_EFFECT_COLOR{68, 0, 239, 255};
    };

    // Desktop key hints of the expedition screens.
    struct Command {
        static constexpr std::string_view OVERLAY_TEMPLATES = "UIE_CommandOverlay";
        static constexpr std::int32_t COMMAND_SELECT_FIRST = 0;
        static constexpr std::int32_t COMMAND_SELECT_SECOND = 1;
        static constexpr std::int32_t COMMAND_SELECT_THIRD = 2;
        static constexpr std::int32_t COMMAND_SELECT_FORTH = 3;

        // One hint: the label for `actionCode`'s key goes beside the object at
        // `path` under the screen's root, on side `direction`, moved by the offsets.
        struct CommandInfo {
            std::string_view path;
            OvikActionCode actionCode;
            E_DIRECTION direction;
            float addPosX;
            float addPosY;
        };
        // The 42 hints, in the order the overlay walks them.
        static const std::vector<CommandInfo>& COMMAND_PVE_LIST();
    };

    struct Setting {
        // One rebindable row of the desktop key-settings page.
        struct KeySettingInfo {
            std::string_view category;
            OvikActionCode actionCode;
        };
        // PVP (23 rows in the groups Basic, Battle, Item, Rest) and PVE (22 rows
        // in Basic, Expedition, Preparation, Search, Battle, Item), in page order.
        static const pf::OrderedMap<ZuE_COMMAND_TYPE, std::vector<KeySettingInfo>>& SETTING_CUSTOM_KEY_LIST();
    };

    // Expedition mode.
    struct PvE {
        static constexpr std::string_view ROOT_OBJECT_NAME = "UI Root";
        static constexpr std::int32_t MAX_TICKET_COUNT = 3;
        static constexpr double TICKET_REFRESH_MINUTES = 8.0;
        static constexpr double TICKET_REFRESH_HOURS = 8.0;
        static constexpr float POPUP_ITEM_DECO_FULL_ALPHA = 1.0f;
        static constexpr float POPUP_ITEM_DECO_BAN_ALPHA = 0.2f;
        static constexpr float REFRESH_MIN_REQUEST_MINUTES = 2.0f;
        static constexpr float START_MIN_REQUEST_MINUTES = 2.0f;
        static constexpr float RANKING_MIN_REQUEST_MINUTES = 10.0f;
        static constexpr float RANKING_DETAIL_MIN_REQUEST_MINUTES = 5.0f;
        static constexpr float SELECT_SPOT_ADD_MARGIN = 5.0f;
        static constexpr std::string_view SELECT_SPOT_HARD_ENEMY_ICON = "PvE_HardEnemy";
        static constexpr std::string_view SELECT_SPOT_ALLIANCE_ICON = "PvE_Alliance";
        static constexpr std::string_view SELECT_SPOT_UNLOCK_ICON = "PvE_UnLock";
        static constexpr std::string_view SELECT_SPOT_BOSS_ICON = "PvE_Boss";
        static constexpr std::string_view RANKING_ICON_1 = "PvE_Rank_01";
        static constexpr std::string_view RANKING_ICON_2 = "PvE_Rank_02";
        static constexpr std::string_view RANKING_ICON_3 = "PvE_Rank_03";
        static constexpr std::string_view RANKING_ICON_ETC = "PvE_Rank_04";
        static constexpr std::int32_t PVE_REWARD_RANK_LIMIT = 1000;
        static constexpr float DIFFICULTY_RATIO_COEFFICIENT = 0.3f;

        // Reward points of a band of weekly ranks; a band whose last rank is 0
        // is its first rank alone.
        struct RewardTableInfo {
            std::int32_t firstRank;
            std::int32_t lastRank;
            std::int32_t point;
            constexpr bool Covers(std::int32_t rank) const {
                return lastRank == 0 ? rank == firstRank : rank >= firstRank && rank <= lastRank;
            }
        };
        static const std::vector<RewardTableInfo>& PVE_REWARD_TABLE_LIST();
        // Help topic number -> its number of pages, in the panel's order.
        static const pf::OrderedMap<std::int32_t, std::int32_t>& HELP_CONTENT_DIC();
        // Score points of an equipped item by item type, then grade.
        static const pf::OrderedMap<Duskwarden::Model::ItemType,
                                    pf::OrderedMap<Duskwarden::Model::ItemGrade, std::int32_t>>&
        ITEM_GRADE_POINT_DIC();
        // Kill points by unit type.
        static const pf::OrderedMap<ZuE_UNIT_TYPE, std::int32_t>& MONSTER_GRADE_POINT_DIC();
        // Kill-point multiplier by unit grade (GRADE_COMMON and up).
        static const pf::OrderedMap<ZuE_UNIT_GRADE, float>& MONSTER_GRADE_POINT_RATIO_DIC();
        // Score multiplier by difficulty; None has no entry.
        static const pf::OrderedMap<ZuE_EXPEDITION_DIFFICULTY, float>& DIFFICULTY_RATIO_DIC();
    };

    struct Roulette {
        static constexpr std::int32_t ADDITIONAL_CREDIT_PER_AMOUNT = 10;
        static constexpr std::int32_t SS_GRADE_ORDER = 5;
        static constexpr std::int32_t S_GRADE_ORDER = 4;
        static constexpr std::int32_t A_GRADE_ORDER = 3;
        static constexpr std::int32_t B_GRADE_ORDER = 2;
        static constexpr std::int32_t C_GRADE_ORDER = 1;
        static constexpr std::int32_t D_GRADE_ORDER = 0;
        // The order in which the draw preview groups goods.
        static const std::vector<Duskwarden::Model::GoodsType>& PREVIEW_GOODS_TYPE_LIST();
    };

    struct StartingSet {
        // BLADE_STAB and Random are not listed.
        static const std::vector<Duskwarden::Model::ZuE_WEAPON_TYPE>& WEAPON_TYPE_SORT_ORDER();
    };

    struct Signature {
        static constexpr std::int32_t SIGNATURE_CREATE_RATIO = 10;
        static constexpr std::int32_t CREATE_GEM_COEFFICIENT = 5;
        static constexpr std::int32_t CREATE_CREDIT_COEFFICIENT = 2;
        static constexpr std::int32_t CREATE_CREDIT_MAX_FACTOR = 10;
        static constexpr std::string_view DNA_SAMPLE_ICON = "Icon_SampleDna";
    };

    struct ZovuzaPass {
        static constexpr std::int32_t YV_PASS_STANDARD_PRICE = 450;
        static constexpr std::int32_t YV_PASS_PLUS_STANDARD_PRICE = 1470;
    };

    struct Skill {
        static constexpr std::string_view SKILL_ICON_FORMAT = "SkillIcon_{0}";
        static constexpr std::string_view SKILL_ICON_APPEARANCE_FORMAT = "SkillIcon_{0}_{1}";
    };

    struct UI {
        static constexpr std::string_view DEFAULT_ANIMATION = "Default";
        static constexpr std::string_view SELECT_ANIMATION = "Select";
        static constexpr std::string_view DESELECT_ANIMATION = "DeSelect";
        static constexpr float FOLD_ANIMATION_CHECK_TIME = 0.05f; // seconds
        static constexpr pf::Vector3 DESELECT_SCALE{1.f, 0.f, 1.f};
    };

    struct Battle {
        static constexpr std::string_view SUPPLY_MATERIAL_EFFECT = "Material";
        static constexpr std::string_view SUPPLY_RECOVERY_EFFECT = "Recovery";
        static constexpr std::string_view SUPPLY_ENHANCE_EFFECT = "Enhance";
        static constexpr float SUPPLY_BOX_HIDE_SECONDS = 7.0f;
        static constexpr std::string_view SUPPLY_BOX_PLAY = "Play";
        static constexpr std::string_view SUPPLY_BOX_STOP = "Stop";
        static constexpr std::int32_t INFINITE_STACK = 99999;
    };

    struct Http {
        // Prefix of the reply headers that report currency changes.
        static constexpr std::string_view HEADER_KEY = "X-Yv-";
        static constexpr std::string_view DATE_HEADER_KEY = "Date";
    };

    struct Sound {
        static constexpr float DEFAULT_RELEASE_TIME = 20.0f;
        static constexpr float SIGNATURE_RELEASE_TIME = 60.0f;
        static constexpr char PVE_SOUND_SPLITTER = '_';
    };

    struct File {
        static constexpr std::string_view BASE_KEY_SETTING = "BaseKeySetting.dat";
    };

    struct Avatar {
        static constexpr std::int32_t LOOP_SAFE_MAX_COUNT = 10;
    };

    struct Alpha {
        static constexpr float ALPHA_HALF = 0.5f;
        static constexpr float ALPHA_FULL = 1.0f;
        static constexpr float ALPHA_ZERO = 0.0f;
    };

    struct Animation {
        static constexpr std::string_view START = "start";
        static constexpr std::string_view END = "end";
    };

    struct Service {
        static constexpr float DEFAULT_MIN_REQUEST_MINUTES = 5.0f;
    };

    struct Product {
        static constexpr std::string_view SAMPLE = "SAMPLE";
    };

    struct Resource {
        static constexpr std::string_view UNKNOWN_CHARACTER = "placeholder";
    };

    struct Time {
        static constexpr std::int32_t DAY_OF_WEEK_COUNT = 7;
    };

    struct Localization {
        // The "en-US" number and date conventions (the reply's "Date" header is
        // read with them).
        static const pf::Culture& US_CULTURE_INFO();
    };

    struct Test {
        // What the supply-drone widget shows when it is given no box.
        static const ZuSupplyBoxInfo& SUPPLY_BOX_INFO();
    };
};
