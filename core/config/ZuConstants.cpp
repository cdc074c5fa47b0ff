/*
 * Defines the shared tables behind the constants struct: key hints, key-setting rows, expedition
 * scoring and rewards, display orders and a sample supply box. Each table is a function-local
 * static returned by const reference, so it is built on the first call, even one made from another
 * static's initialiser, and concurrent first calls wait for one construction. The tables do not
 * depend on one another in code, but some must agree by content: the hints and the key rows name
 * the same action codes, and the monster points are scaled by the grade ratios. The culture
 * accessor builds nothing and passes on the library's own object.
 */
#include "core/config/ZuConstants.h"

#include "platform/lib/Culture.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using A = OvikActionCode;
using D = E_DIRECTION;

// An action code is not a key into this list. PVE_SELECT_FIRST has a row for each screen that
// shows the team, and PVE_EXPEDITION_BAG names both the button that opens the bag and the close
// button of its popup. Code that needs one hint must therefore match on the path, or on whether
// the object is present, as well as on the action.
const std::vector<ZuConstants::Command::CommandInfo>& ZuConstants::Command::COMMAND_PVE_LIST() {
    // The paths are string_views over literals, which live as long as the program; a path
    // assembled at run time would leave its view dangling. Each one has to equal the object names
    // letter for letter, so spellings such as Dictionnary and NomalStance and the (Clone) suffixes
    // must stay unless the objects are renamed too. Offsets are set per screen: the same team item
    // is moved by 45, 80 in the expedition screen but by 45, 60 in the preparation screen.
    static const std::vector<CommandInfo> list{
        {"UIP_ExpeditionUI/PvE_ExpeditionMain/Panel_TopUI_02/Anchor_TR/Button_Menu", A::PVE_EXPEDITION_MENU,
         D::BottomLeft, 0, 0},
        {"UIP_ExpeditionUI/PvE_ExpeditionMain/Panel_TopUI_02/Anchor_TR/Button_ItemList/Sprite_Arrow",
         A::PVE_EXPEDITION_BAG, D::BottomLeft, 0, 0},
        {"UIP_ExpeditionUI/PvE_ExpeditionMain/Panel_TopUI_02/Anchor_TR/Button_Menu/Selected/Button_Dictionnary/"
         "Sprite_Dictionnary",
         A::PVE_ITEM_DICTIONARY, D::BottomLeft, 0, 0},
        {"UIP_ExpeditionUI/PvE_ExpeditionMain/UIP_TeamUI/Anchor_L/UIP_TeamUI_Item/ActiveGroup", A::PVE_SELECT_FIRST,
         D::TopLeft, 45, 80},
        {"UIP_ExpeditionUI/PvE_ExpeditionMain/UIP_TeamUI/Anchor_L/UIP_TeamUI_Item (1)/ActiveGroup",
         A::PVE_SELECT_SECOND, D::TopLeft, 45, 80},
        {"UIP_ExpeditionUI/PvE_ExpeditionMain/UIP_TeamUI/Anchor_L/UIP_TeamUI_Item (2)/ActiveGroup",
         A::PVE_SELECT_THIRD, D::TopLeft, 45, 80},
        {"UIP_BattlePreparation/PreparationGroup/Anchor_T/Panel_TopUI/Button_Start", A::PVE_PREPARATION_START,
         D::Left, 235, 3.5f},
        {"UIP_BattlePreparation/PreparationGroup/UIP_TeamUI/Anchor_L/UIP_TeamUI_Item/ActiveGroup", A::PVE_SELECT_FIRST,
         D::TopLeft, 45, 60},
        {"UIP_BattlePreparation/PreparationGroup/UIP_TeamUI/Anchor_L/UIP_TeamUI_Item (1)/ActiveGroup",
         A::PVE_SELECT_SECOND, D::TopLeft, 45, 60},
        {"UIP_BattlePreparation/PreparationGroup/UIP_TeamUI/Anchor_L/UIP_TeamUI_Item (2)/ActiveGroup",
         A::PVE_SELECT_THIRD, D::TopLeft, 45, 60},
        {"UIP_BattlePreparation/PreparationGroup/Anchor_T/Panel_TopUI/Anchor_TR/Button_MapItem/Sprite_MapItem",
         A::PVE_PREPARATION_AREA_DETAIL, D::BottomLeft, 0, 0},
        {"UIP_BattlePreparation/PreparationGroup/Anchor_T/Panel_TopUI/Anchor_TR/Button_Dictionary/Sprite_Dictionary",
         A::PVE_ITEM_DICTIONARY, D::BottomLeft, 0, 0},
        {"UIP_BattlePreparation/UIP_ItemUsePopUp/Button_DropSmall", A::PVE_ITEM_DROP, D::BottomLeft, 35, 0},
        {"UIP_BattlePreparation/UIP_ItemUsePopUp/Button_Bag", A::PVE_ITEM_MOVE, D::BottomLeft, 35, 0},
        {"UIP_BattlePreparation/UIP_ItemUsePopUp/BtnGrid/Button_Craft", A::PVE_ITEM_OPEN_CRAFT, D::BottomLeft, 80, 0},
        {"UIP_BattlePreparation/UIP_ItemUsePopUp/BtnGrid/Button_Use", A::PVE_ITEM_USE, D::BottomLeft, 80, 0},
        {"UIP_Search/UIP_ItemUsePopUp/Button_DropSmall", A::PVE_ITEM_DROP, D::BottomLeft, 35, 0},
        {"UIP_Search/UIP_ItemUsePopUp/Button_Bag", A::PVE_ITEM_MOVE, D::BottomLeft, 35, 0},
        {"UIP_Search/UIP_ItemUsePopUp/BtnGrid/Button_Craft", A::PVE_ITEM_OPEN_CRAFT, D::BottomLeft, 80, 0},
        {"UIP_Search/UIP_ItemUsePopUp/BtnGrid/Button_Use", A::PVE_ITEM_USE, D::BottomLeft, 80, 0},
        {"UIP_CraftPopUp(Clone)/Craft/TopItem/ScrollView_TopItem/Grid/UIP_ItemPopup_TopItem(Clone)0",
         A::PVE_ITEM_SELECT_FIRST, D::TopLeft, 10, 10},
        {"UIP_CraftPopUp(Clone)/Craft/TopItem/ScrollView_TopItem/Grid/UIP_ItemPopup_TopItem(Clone)1",
         A::PVE_ITEM_SELECT_SECOND, D::TopLeft, 10, 10},
        {"UIP_CraftPopUp(Clone)/Craft/TopItem/ScrollView_TopItem/Grid/UIP_ItemPopup_TopItem(Clone)2",
         A::PVE_ITEM_SELECT_THIRD, D::TopLeft, 10, 10},
        {"UIP_CraftPopUp(Clone)/Craft/TopItem/ScrollView_TopItem/Grid/UIP_ItemPopup_TopItem(Clone)3",
         A::PVE_ITEM_SELECT_FORTH, D::TopLeft, 10, 10},
        {"UIP_CraftPopUp(Clone)/Craft/Button_Craft", A::PVE_CRAFT, D::Left, 175, 0},
        {"UIP_TeamInfoUI/Anchor_L/UIP_TeamUI_Item/ActiveGroup", A::PVE_SELECT_FIRST, D::TopLeft, 45, 60},
        {"UIP_TeamInfoUI/Anchor_L/UIP_TeamUI_Item (1)/ActiveGroup", A::PVE_SELECT_SECOND, D::TopLeft, 45, 60},
        {"UIP_TeamInfoUI/Anchor_L/UIP_TeamUI_Item (2)/ActiveGroup", A::PVE_SELECT_THIRD, D::TopLeft, 45, 60},
        {"UIP_Search/Anchor_TR/Button_Dictionary", A::PVE_ITEM_DICTIONARY, D::TopLeft, 10, 10},
        {"UIP_Search/FieldUI/Anchor_BR/Button_Stance", A::PVE_STANCE, D::TopLeft, 15, 15},
        {"UIP_Search/FieldUI/UIP_Search_StancePopUp/Button_Close", A::PVE_STANCE, D::TopRight, 0, 0},
        {"UIP_Search/FieldUI/UIP_Search_StancePopUp/NomalStance", A::PVE_STANCE_NORMAL, D::TopLeft, 125, 165},
        {"UIP_Search/FieldUI/UIP_Search_StancePopUp/SpeedStance", A::PVE_STANCE_SPEED, D::TopLeft, 125, 165},
        {"UIP_BattlePreparation/UIP_BattlePreparation_TeamItemCraft(Clone)/Anchor_L/UIP_TeamUI/UIP_TeamUI_Item_00",
         A::PVE_SELECT_FIRST, D::TopLeft, 45, 60},
        {"UIP_BattlePreparation/UIP_BattlePreparation_TeamItemCraft(Clone)/Anchor_L/UIP_TeamUI/UIP_TeamUI_Item_01",
         A::PVE_SELECT_SECOND, D::TopLeft, 45, 60},
        {"UIP_BattlePreparation/UIP_BattlePreparation_TeamItemCraft(Clone)/Anchor_L/UIP_TeamUI/UIP_TeamUI_Item_02",
         A::PVE_SELECT_THIRD, D::TopLeft, 45, 60},
        {"UIP_ExpeditionUI/UIP_Expedition_BagPopUp(Clone)/Anchor_TR/Button_Close", A::PVE_EXPEDITION_BAG,
         D::BottomLeft, 0, 0},
        {"UIP_BattlePreparation/Popup_AreaDetail/Button_Close/Sprite_Icon", A::PVE_PREPARATION_AREA_DETAIL,
         D::TopRight, 12, 0},
        {"UIP_Search/UIP_ItemUsePopUp/BtnGrid/Button_Get", A::PVE_ITEM_USE, D::BottomLeft, 80, 0},
        {"UIP_Search/UIP_ItemUsePopUp/BtnGrid/Button_Drop", A::PVE_ITEM_DROP, D::BottomLeft, 80, 0},
        {"UIP_Battle/Anchor_B/UIP_Battle_CardUI/Button_CardSwap", A::PVE_CHANGE_SLOT, D::TopRight, 25, 50},
        {"UIP_Battle/Anchor_BR/Button_TurnEnd", A::PVE_END_TURN, D::TopLeft, 52, 8},
    };
    return list;
}

// Unlike the hint list, this table holds each action once, so an action identifies its row within
// a mode. The two PVE sets differ slightly: PVE_EXPEDITION_MENU has a hint but no row here, so
// this page offers no rebinding for it, while PVE_SEARCH has a row but no hint.
const pf::OrderedMap<ZuE_COMMAND_TYPE, std::vector<ZuConstants::Setting::KeySettingInfo>>&
ZuConstants::Setting::SETTING_CUSTOM_KEY_LIST() {
    // Rows of one category stand together, and the category is only repeated text, not a nested
    // group. A new row belongs inside its category's run; placed elsewhere it would split the
    // group for a reader that starts a heading when the text changes. "Basic", "Battle" and "Item"
    // occur in both modes, so a category name alone does not tell the mode.
    static const pf::OrderedMap<ZuE_COMMAND_TYPE, std::vector<KeySettingInfo>> table{
        {ZuE_COMMAND_TYPE::PVP,
         {
             {"Basic", A::BASIC_SEARCH},
             {"Basic", A::BASIC_OPEN_MINIMAP},
             {"Basic", A::BASIC_OPEN_ALIVELIST},
             {"Basic", A::BASIC_OPEN_CHARACTER},
             {"Basic", A::BASIC_OPEN_MEMORY_BOX},
             {"Basic", A::BASIC_OPEN_REST},
             {"Basic", A::BASIC_OPEN_STANCE},
             {"Basic", A::BASIC_USE_FIELD_SKILL},
             {"Basic", A::BASIC_USE_POTENTIAL},
             {"Battle", A::BATTLE_ATTACK},
             {"Battle", A::BATTLE_COMBAT_ATTACK},
             {"Battle", A::BATTLE_RUNAWAY},
             {"Item", A::ITEM_POPUP_USE},
             {"Item", A::ITEM_POPUP_MAKE},
             {"Item", A::ITEM_POPUP_ABANDON},
             {"Item", A::ITEM_MAKE_SELECT_1},
             {"Item", A::ITEM_MAKE_SELECT_2},
             {"Item", A::ITEM_MAKE_SELECT_3},
             {"Item", A::ITEM_MAKE_SELECT_4},
             {"Item", A::ITEM_MAKE_CONFIRM},
             {"Rest", A::REST_SELECT_SLEEP},
             {"Rest", A::REST_SELECT_RECOVERY},
             {"Rest", A::REST_SELECT_FIRST_AID},
         }},
        {ZuE_COMMAND_TYPE::PVE,
         {
             {"Basic", A::PVE_SELECT_FIRST},
             {"Basic", A::PVE_SELECT_SECOND},
             {"Basic", A::PVE_SELECT_THIRD},
             {"Basic", A::PVE_ITEM_DICTIONARY},
             {"Expedition", A::PVE_EXPEDITION_BAG},
             {"Preparation", A::PVE_PREPARATION_START},
             {"Preparation", A::PVE_PREPARATION_AREA_DETAIL},
             {"Search", A::PVE_SEARCH},
             {"Search", A::PVE_STANCE},
             {"Search", A::PVE_STANCE_NORMAL},
             {"Search", A::PVE_STANCE_SPEED},
             {"Battle", A::PVE_CHANGE_SLOT},
             {"Battle", A::PVE_END_TURN},
             {"Item", A::PVE_ITEM_USE},
             {"Item", A::PVE_ITEM_OPEN_CRAFT},
             {"Item", A::PVE_ITEM_DROP},
             {"Item", A::PVE_ITEM_MOVE},
             {"Item", A::PVE_ITEM_SELECT_FIRST},
             {"Item", A::PVE_ITEM_SELECT_SECOND},
             {"Item", A::PVE_ITEM_SELECT_THIRD},
             {"Item", A::PVE_ITEM_SELECT_FORTH},
             {"Item", A::PVE_CRAFT},
         }},
    };
    return table;
}

// A rank's points come from the band whose Covers accepts it. Rank 57 fails {4, 30}, then passes
// {31, 100} because 31 <= 57 <= 100, giving 2000; rank 101 falls in the next band and gives 1000.
const std::vector<ZuConstants::PvE::RewardTableInfo>& ZuConstants::PvE::PVE_REWARD_TABLE_LIST() {
    // The bands neither overlap nor leave a gap from 0 to 1000, so the search order does not
    // change the result; keep that when editing a limit. The first row gives rank 0 no points. The
    // last band ends at PVE_REWARD_RANK_LIMIT, and rank 1001 matches no band, so a search must
    // handle finding nothing.
    static const std::vector<RewardTableInfo> list{
        {0, 0, 0},        {1, 0, 10000},     {2, 0, 9000},      {3, 0, 8000},     {4, 30, 5000},
        {31, 100, 2000},  {101, 200, 1000},  {201, 500, 500},   {501, 1000, 300},
    };
    return list;
}

// Topics count from 1, so a zero-based index has to be raised by one before the lookup; topic 0
// has no entry.
const pf::OrderedMap<std::int32_t, std::int32_t>& ZuConstants::PvE::HELP_CONTENT_DIC() {
    static const pf::OrderedMap<std::int32_t, std::int32_t> table{{1, 5}, {2, 6}, {3, 4}, {4, 4}, {5, 3}, {6, 6}};
    return table;
}

// Only these six item types have a row, so a lookup with another type must cope with a missing
// outer entry before it reaches the grade.
const pf::OrderedMap<ItemType, pf::OrderedMap<ItemGrade, std::int32_t>>& ZuConstants::PvE::ITEM_GRADE_POINT_DIC() {
    using G = ItemGrade;
    // Builds one item type's grade map from five points given in rising grade order. All five are
    // plain integers, so swapped arguments would still compile.
    auto row = [](std::int32_t common, std::int32_t uncommon, std::int32_t rare, std::int32_t epic,
                  std::int32_t legend) {
        // NONE is entered with 0, so an item without a grade scores nothing instead of lacking an
        // entry.
        return pf::OrderedMap<G, std::int32_t>{
            {G::NONE, 0}, {G::COMMON, common}, {G::UNCOMMON, uncommon}, {G::RARE, rare}, {G::EPIC, epic},
            {G::LEGEND, legend}};
    };
    // In every row EPIC is twice RARE and LEGEND three times EPIC: for HEAD_PROTECTOR 225, 450,
    // 1350. The lower steps follow no single factor (40 to 145, but 50 to 150), so they cannot be
    // computed from COMMON.
    static const pf::OrderedMap<ItemType, pf::OrderedMap<G, std::int32_t>> table{
        {ItemType::WEAPON, row(100, 300, 500, 1000, 3000)},
        {ItemType::HEAD_PROTECTOR, row(40, 145, 225, 450, 1350)},
        {ItemType::CHEST_PROTECTOR, row(50, 150, 250, 500, 1500)},
        {ItemType::ARM_PROTECTOR, row(30, 105, 175, 350, 1050)},
        {ItemType::LEG_PROTECTOR, row(30, 105, 175, 350, 1050)},
        {ItemType::TRINKET, row(30, 105, 175, 350, 1050)},
    };
    return table;
}

// These are base points, before the grade multiplier: a WILD_ANIMAL_TYPE unit of GRADE_RARE gives
// 25 * 2.0 = 50.
const pf::OrderedMap<ZuE_UNIT_TYPE, std::int32_t>& ZuConstants::PvE::MONSTER_GRADE_POINT_DIC() {
    static const pf::OrderedMap<ZuE_UNIT_TYPE, std::int32_t> table{
        {ZuE_UNIT_TYPE::CHARACTER_TYPE, 100}, {ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, 25}, {ZuE_UNIT_TYPE::DUMMY_TYPE, 30},
        {ZuE_UNIT_TYPE::NAMED_TYPE, 2000},    {ZuE_UNIT_TYPE::BOSS_TYPE, 5000},
    };
    return table;
}

// The product with the base points need not be whole: 25 * 1.5 = 37.5, so code that adds up
// integers has to settle where it rounds.
const pf::OrderedMap<ZuE_UNIT_GRADE, float>& ZuConstants::PvE::MONSTER_GRADE_POINT_RATIO_DIC() {
    // The factors rise by 0.5 per grade and are exact in a float, so the table itself adds no
    // rounding error.
    static const pf::OrderedMap<ZuE_UNIT_GRADE, float> table{
        {ZuE_UNIT_GRADE::GRADE_COMMON, 1.0f}, {ZuE_UNIT_GRADE::GRADE_UNCOMMON, 1.5f}, {ZuE_UNIT_GRADE::GRADE_RARE, 2.0f},
        {ZuE_UNIT_GRADE::GRADE_EPIC, 2.5f},   {ZuE_UNIT_GRADE::GRADE_LEGEND, 3.0f},
    };
    return table;
}

// PvEEntryStart starts with difficulty None, so a value taken from it before a difficulty is
// chosen finds no entry here. A score of 1000 becomes 500 on EASY, 2500 on NORMAL and 5000 on
// HARD.
const pf::OrderedMap<ZuE_EXPEDITION_DIFFICULTY, float>& ZuConstants::PvE::DIFFICULTY_RATIO_DIC() {
    static const pf::OrderedMap<ZuE_EXPEDITION_DIFFICULTY, float> table{
        {ZuE_EXPEDITION_DIFFICULTY::EASY, 0.5f},
        {ZuE_EXPEDITION_DIFFICULTY::NORMAL, 2.5f},
        {ZuE_EXPEDITION_DIFFICULTY::HARD, 5.0f},
    };
    return table;
}

// The position is the rank, from CHARACTER_SKIN at 0 to FURNITURE at 7. Goods of other types have
// no position, so a search for them runs to the end of the list.
const std::vector<GoodsType>& ZuConstants::Roulette::PREVIEW_GOODS_TYPE_LIST() {
    static const std::vector<GoodsType> list{GoodsType::CHARACTER_SKIN, GoodsType::LIVE2D_SKIN_TICKET,
                                             GoodsType::AVATAR,         GoodsType::EMOTICON,
                                             GoodsType::BACKGROUND,     GoodsType::ANNOUNCE,
                                             GoodsType::LANTERN,        GoodsType::FURNITURE};
    return list;
}

// Position serves as the sort key: PUNCH is 0 and NONE, at 7, comes after every real type. A
// std::find for an unlisted type stops at end(), index 8, which would sort it behind NONE.
const std::vector<ZuE_WEAPON_TYPE>& ZuConstants::StartingSet::WEAPON_TYPE_SORT_ORDER() {
    using W = ZuE_WEAPON_TYPE;
    static const std::vector<W> list{W::PUNCH, W::BLUNT, W::BLADE, W::STAB, W::GUN, W::BOW, W::THROW, W::NONE};
    return list;
}

// The header only forward-declares pf::Culture, so a caller that uses the object's members must
// include Culture.h itself.
const pf::Culture& ZuConstants::Localization::US_CULTURE_INFO() { return pf::Culture::EnUS(); }

// The code is not unique: 17 stands on three entries of category 3, and 10 is not used. Item 51013
// also occurs twice, under codes 2 and 17, so neither field alone identifies an entry.
const ZuSupplyBoxInfo& ZuConstants::Test::SUPPLY_BOX_INFO() {
    // (code, category, item, count); the window index (step) is left 0.
    static const ZuSupplyBoxInfo box(1, SupplyTime{0.f, 120.f},
                                     {
                                         {1, 1, 51003, 1},  {2, 1, 51013, 1},  {3, 1, 51002, 1},  {4, 1, 51001, 1},
                                         {5, 1, 51005, 1},  {6, 1, 51004, 1},  {7, 1, 51008, 1},  {8, 1, 51011, 1},
                                         {9, 1, 51010, 1},  {11, 1, 51014, 1}, {12, 1, 51009, 1}, {13, 1, 51015, 1},
                                         {14, 2, 31019, 1}, {15, 2, 31107, 5}, {16, 2, 31047, 1}, {17, 3, 51013, 1},
                                         {17, 3, 51017, 1}, {17, 3, 51022, 1},
                                     });
    return box;
}
