/*
 * Holds the popup list as a macro that applies another macro, X, to each row, so one row yields an
 * enumerator, a name entry, a class declaration and, in the popup manager, an accessor. The small
 * row macros below each use the arguments they need and ignore the rest. The enumeration has to
 * precede PfEnumTable, whose entries name its values, and the class declarations have to precede
 * the accessors, which use them as default template arguments. The row macros are undefined at the
 * end, while DW_UI_POPUPS stays defined for the headers that include this one.
 */
#pragma once
// The lobby popups, one row each: X(type, value, template, accessor, class).
// The enumeration ZuE_UIPopup_Type, the popup manager's typed accessors and
// the forward declarations of the popup classes are all made from this table.
// DeviceDodeInput and the templates whose form differs from their type
// ("UIL_GameReady_Help", "UIL_ItemDetailPopUp", "UIL_Codex", ...) are asset
// and caller names and bind as written. Admin is a developer tool no player
// path opens.
#include "platform/lib/EnumTable.h"

// Values are written out, not counted, so moving a row changes no number; they also set the order
// in which Clear destroys popups. A repeated value would still compile, but both names would then
// share one entry in the manager's map, and the second accessor would be handed the first one's
// popup. Names and accessors must be unique because they become enumerators and member functions.
// The compiler does not check the template text: a misspelled one shows up at run time as a failed
// load. Each line but the last ends in a backslash, so a row added at the end needs one on the
// line before it.
#define DW_UI_POPUPS(X)                                                                                           \
    X(SimplePurchase, 0, "UIL_Simple_Purchase_Popup", p_simplePurchase, ZuUIL_Simple_Purchase_Popup)              \
    X(Purchase, 1, "UIL_Purchase_Popup", p_purchase, ZuUIL_Purchase_Popup)                                        \
    X(Guide, 2, "UIL_Guide_Popup", p_guide, ZuUIL_Guide_Popup)                                                    \
    X(NickChange, 3, "UIL_NickChangePopup", p_nickChange, ZuUIL_NickChangePopup)                                  \
    X(Notice, 4, "UIL_NoticePopup", p_notice, ZuUIL_NoticePopup)                                                  \
    X(Setting, 5, "UIL_SettingPopup", p_setting, ZuUIL_SettingPopup)                                              \
    X(TermAgree, 6, "UIL_TermAgreePopup", p_termAgree, ZuUIL_TermAgreePopup)                                      \
    X(DeviceDodeInput, 7, "UIL_CodeInputPopup", p_codeInput, ZuUIL_CodeInputPopup)                                \
    X(Button, 8, "UIL_ButtonPopup", p_button, ZuUIL_ButtonPopup)                                                  \
    X(MailBoxReward, 9, "UIL_MailBox_RewardPopup", p_mailBoxReward, ZuUIL_MailBoxRewardPopup)                     \
    X(Reward, 10, "UIL_RewardPopup", p_reward, ZuUIL_RewardPopup)                                                 \
    X(Admin, 11, "UIL_AdminPopup", p_admin, ZuUIL_AdminPopup)                                                     \
    X(Event, 12, "UIL_EventPopup", p_event, ZuUIL_EventPopup)                                                     \
    X(CharacterDetail_Stat, 13, "UIL_CharacterDetail_Stat_Popup", p_characterStat,                                \
      ZuUIL_CharacterDetail_Stat_Popup)                                                                           \
    X(CharacterDetail_Story, 14, "UIL_CharacterDetail_Story_Popup", p_characterStory,                             \
      ZuUIL_CharacterDetail_Story_Popup)                                                                          \
    X(CharacterDetail_Promotion, 15, "UIL_CharacterDetail_Promotion_Popup", p_characterPromotion,                 \
      ZuUIL_CharacterDetail_Promotion_Popup)                                                                      \
    X(CharacterDetail_Promotion_Ani, 16, "UIL_CharacterDetail_Promotion_Ani_Popup", p_characterPromotionAni,      \
      ZuUIL_CharacterDetail_Promotion_Ani_Popup)                                                                  \
    X(CharacterDetail_Recover_Ani, 17, "UIL_CharacterDetail_Recover_Ani_Popup", p_characterRecoverAni,            \
      ZuUIL_CharacterDetail_Recover_Ani_Popup)                                                                    \
    X(Experiment_Perk_Edit_Select, 18, "UIL_Experiment_Perk_Edit_Select_Popup", p_perkSelect,                     \
      ZuUIL_Experiment_Perk_Edit_Select_Popup)                                                                    \
    X(Experiment_Preset, 19, "UIL_Experiment_Preset_Popup", p_preset, ZuUIL_Experiment_Preset_Popup)              \
    X(GameReadyHelp, 20, "UIL_GameReady_Help", p_gameReadyHelp, ZuUIL_GameReady_Help_Popup)                       \
    X(GameReadyHelpTip, 21, "UIL_GameReady_Help_TipPopup", p_gameReadyHelpTip, ZuUIL_GameReady_Help_TipPopup)     \
    X(GameReadySetting_Perk, 22, "UIL_GameReadySetting_Perk_Popup", p_gameReadySettingPerk,                       \
      ZuUIL_GameReadySetting_Perk_Popup)                                                                          \
    X(GameReadySetting_Potential, 23, "UIL_GameReadySetting_Potential_Popup", p_gameReadySettingPotential,        \
      ZuUIL_GameReadySetting_Potential_Popup)                                                                     \
    X(GameReadySetting_StartingSet, 24, "UIL_GameReadySetting_StartingSet_Popup", p_gameReadySettingStarting,     \
      ZuUIL_GameReadySetting_StartingSet_Popup)                                                                   \
    X(GameReadyPvE, 25, "UIL_GameReady_PvE_PopUp", p_gameReadyPvE, ZuUIL_GameReadyPart_PvE_Popup)                 \
    X(GameReadyPvE_Purchase, 26, "UIL_PvE_Purchase_Popup", p_pvePurchase, ZuUIL_PvE_Purchase_Popup)               \
    X(PvE_ItemDetail, 27, "UIL_ItemDetailPopUp", p_pveItemDetail, ZuUIL_PvE_RankingItemDetailPopup)               \
    X(PvE_RankingReward, 28, "UIL_PvE_Ranking_PopUp", p_pveRankingReward, ZuUIL_PvE_RankingRewardPopup)           \
    X(InviteFriend, 29, "UIL_InviteFriend_Popup", p_inviteFriend, ZuUIL_InviteFriend_Popup)                       \
    X(Profile_RecordDetail, 30, "UIL_Profile_RankRecord_Detail", p_recordDetail, ZuUIL_RecordDetailPopup)         \
    X(Profile_SeasonReview, 31, "UIL_SeasonalReview", p_seasonReview, ZuUIL_SeasonReviewPopup)                    \
    X(SDRoom, 32, "UIL_SDRoomPopup", p_sdRoom, ZuUIL_SDRoomPopup)                                                 \
    X(SDRoom_SimplePopup, 33, "UIL_SDRoom_Simple_Purchase_Popup", p_sdRoomPurchase,                               \
      ZuUIL_SDRoomSimplePurchasePopup)                                                                            \
    X(ZovuzaPassArchive, 34, "UIL_ZovuzaPass_Popup", p_zovuzaPassArchive, ZuUIL_ZovuzaPassArchivePopup)           \
    X(ZovuzaPassPaid, 35, "UIL_ZovuzaPass_LevelPurchase", p_zovuzaPassPaid, ZuUIL_ZovuzaPassPaidPopup)            \
    X(ZovuzaPassYVPass, 36, "UIL_ZovuzaPass_YVPassPurchase", p_zovuzaPassYVPass, ZuUIL_ZovuzaPassYVPassPopup)     \
    X(ZovuzaPassStory, 37, "UIL_ZovuzaPass_Story_Popup", p_zovuzaPassStory, ZuUIL_ZovuzaPassStoryPopup)           \
    X(ZovuzaPassStoryArchive, 38, "UIL_ZovuzaPass_Story", p_zovuzaPassStoryArchive,                               \
      ZuUIL_ZovuzaPassStoryArchivePopup)                                                                          \
    X(ZovuzaPassItemReview, 39, "UIL_ZovuzaPass_Item_Popup", p_zovuzaPassItemReview,                              \
      ZuUIL_ZovuzaPassItemReviewPopup)                                                                            \
    X(ZovuzaPassPreview, 40, "UIL_ZovuzaPass_Preview", p_zovuzaPassPreview, ZuUIL_ZovuzaPassPreviewPopup)         \
    X(AreaDetail, 41, "UIL_Dictionary_AreaDetailPopup", p_areaDetail, ZuUIL_Dictionary_AreaDetailPopup)           \
    X(MobDetail, 42, "UIL_Dictionary_WildAnimalsDetailPopup", p_mobDetail, ZuUIL_Dictionary_WildAnimalsPopup)     \
    X(ItemDetail, 43, "UIL_Dictionary_ItemDetailPopup", p_itemDetail, ZuUIL_Dictionary_ItemDetailPopup)           \
    X(Tournament_SelectMode, 44, "UIL_Tournament_SelectMode_Popup", p_tournamentSelectMode,                       \
      ZuUIL_Tournament_SelectMode_Popup)                                                                          \
    X(Quest_Help, 45, "UIL_Quest_Help_Popup", p_questHelp, ZuUIL_Quest_Help_Popup)                                \
    X(Ban, 46, "UIL_BanPopup", p_ban, ZuUIL_BanPopup)                                                             \
    X(EventBanner, 47, "UIL_EventBannerPopupViewer", p_eventBannerViewer, ZuUIL_Lobby_EventBannerPopupViewer)     \
    X(ConfirmedPickUp, 48, "UIL_ConfirmedPickUp", p_confirmedPickUp, ZuUIL_TechnologyConfirmedPickUp)             \
    X(YvLive_Setting, 49, "UIL_YVLive_SettingPopup", p_yvLiveSetting, ZuUIL_YVLive_SettingPopup)                  \
    X(Codex, 50, "UIL_Codex", p_codex, ZuUIL_CodexPopup)                                                          \
    X(Vote_Voting, 51, "UIL_Vote_Voting_Popup", p_voteVoting, ZuUIL_Vote_Voting_Popup)                            \
    X(Vote_Privilege, 52, "UIL_Vote_Privilege_Popup", p_votePrivilege, ZuUIL_Vote_Privilege_Popup)                \
    X(Vote_PreliminaryResults, 53, "UIL_Vote_PreliminaryResultsPopup", p_votePreliminaryResults,                  \
      ZuUIL_Vote_PreliminaryResultsPopup)                                                                         \
    X(Collection_Decompose, 54, "UIL_Collection_Decompose_Popup", p_collectionDecompose,                          \
      ZuUIL_Collection_DecomposePopup)                                                                            \
    X(Shop_RandomPurchase, 55, "UIL_Random_Purchase_Popup", p_shopRandomPurchase, ZuUIL_Shop_RandomPurchasePopup) \
    X(NickCheck, 56, "UIL_NickCheckPopup", p_nickCheck, ZuUIL_NickCheckPopup)

// Turns the Guide row into "Guide = 2,". The comma is part of the macro, and C++ allows one after
// the last enumerator, so the final row needs no special form.
#define DW_UI_POPUP_ENUMERATOR_(name, value, templateName, accessor, cls) name = value,
// The text is made from the same token as the enumerator, so the two cannot drift apart: the Guide
// row gives {"Guide", ZuE_UIPopup_Type::Guide}. Renaming a row therefore changes the string in the
// table as well, which matters to any code that looks a popup up by its name. It can be defined
// ahead of the enumeration because the names in it are resolved where it is expanded.
#define DW_UI_POPUP_ENUM_ENTRY_(name, value, templateName, accessor, cls) {#name, ZuE_UIPopup_Type::name},
// The semicolon belongs to the macro, so the rows expand to complete declarations one after
// another. Two rows may name the same class, since repeating a forward declaration is legal.
#define DW_UI_DECLARE_POPUP_CLASS_(name, value, templateName, accessor, cls) class cls;

// Exactly the 57 values of the table, 0 to 56.
enum class ZuE_UIPopup_Type : int { DW_UI_POPUPS(DW_UI_POPUP_ENUMERATOR_) };
// The parameter has no name because its value is not used: its type alone picks this overload, and
// an unqualified call with a ZuE_UIPopup_Type finds it through argument-dependent lookup. It must
// be inline, as the header is included by more than one source file and a plain function would be
// defined several times at link time.
inline const pf::EnumTable<ZuE_UIPopup_Type>& PfEnumTable(ZuE_UIPopup_Type) {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held. Initialization of a local static runs once even when threads race to it, and because
    // the function is inline all source files share the one table. The trailing comma left by the
    // last row is allowed in a braced list.
    static const pf::EnumTable<ZuE_UIPopup_Type> table("ZuE_UIPopup_Type", {DW_UI_POPUPS(DW_UI_POPUP_ENUM_ENTRY_)});
    return table;
}

// Expands to one forward declaration per row, with no semicolon needed here. An incomplete class
// is enough for the manager's header, where it appears as a default template argument and behind a
// pointer. The accessor's body is compiled when it is called, and its dynamic_cast needs the
// complete class, so a source file that calls p_guide() must also include the header that defines
// ZuUIL_Guide_Popup. Code that uses no accessor can do without the popup headers, which keeps a
// change in one popup from rebuilding every user of the manager.
DW_UI_POPUPS(DW_UI_DECLARE_POPUP_CLASS_)

#undef DW_UI_POPUP_ENUMERATOR_
#undef DW_UI_POPUP_ENUM_ENTRY_
#undef DW_UI_DECLARE_POPUP_CLASS_
