#pragma once
// The screens the UI manager loads by template, one row each: the table the
// manager's template lookup, its typed accessors and the forward declarations
// of the screen classes are all made from.
//
// DW_UI_LOBBY_SCREENS(X): X(id, template, accessor, class), ids 15 to 51 in
// order. Two templates differ from their ids ("UIL_ZovuzaPass_Archives",
// "UIL_ZovuzaPass") and the accessor of L_Character is p_characterrUI; they
// are asset and caller names and bind as written.
//
// DW_UI_GLOBAL_SCREENS(X): X(id, template, start-scene template, accessor,
// class). The start-scene template is the one loaded while the start scene is
// active. G_MessageBox_Nickname has no template.
//
// The start screen (S_StartSceneUI, "UIS_StartSceneUI") has a template but no
// accessor; the manager's lookup adds it beside the lobby rows.

#define DW_UI_LOBBY_SCREENS(X)                                                                              \
    X(L_Lobby, "UIL_Lobby", p_lobbyUI, ZuUIL_Lobby)                                                         \
    X(L_Character, "UIL_Character", p_characterrUI, ZuUIL_Character)                                        \
    X(L_Character_Detail, "UIL_CharacterDetail", p_characterDetailUI, ZuUIL_CharacterDetail)                \
    X(L_Collection, "UIL_Collection", p_collectionUI, ZuUIL_Collection)                                     \
    X(L_Community, "UIL_Community", p_communityUI, ZuUIL_Community)                                         \
    X(L_Experiment, "UIL_Experiment", p_experimentUI, ZuUIL_Experiment)                                     \
    X(L_Experiment_Perk_Edit, "UIL_Experiment_Perk_Edit", p_experimentPerkEditUI, ZuUIL_Experiment_Perk_Edit) \
    X(L_Shop, "UIL_Shop", p_shopUI, ZuUIL_Shop)                                                             \
    X(L_Technology, "UIL_Technology", p_technologyUI, ZuUIL_Technology)                                     \
    X(L_TechnologyGacha, "UIL_TechnologyGacha", p_technologyGachaUI, ZuUIL_TechnologyGacha)                 \
    X(L_TechnologyVornPoint, "UIL_TechnologyVornPoint", p_technologyVornPointUI, ZuUIL_TechnologyVornPoint) \
    X(L_TrainingRoom, "UIL_TrainingRoom", p_trainingRoomUI, ZuUIL_TrainingRoom)                             \
    X(L_Dictionary, "UIL_Dictionary", p_dictionaryUI, ZuUIL_Dictionary)                                     \
    X(L_Profile, "UIL_Profile", p_profileUI, ZuUIL_Profile)                                                 \
    X(L_GameReady, "UIL_GameReady", p_gameReadyUI, ZuUIL_GameReady)                                         \
    X(L_GameWaiting, "UIL_GameWaiting", p_gameWaitingUI, ZuUIL_GameWaiting)                                 \
    X(L_ResearchRoom, "UIL_ResearchRoom", p_researchRoom, ZuUIL_ResearchRoom)                               \
    X(L_SDRoom, "UIL_SDRoom", p_sdRoom, ZuUIL_SDRoom)                                                       \
    X(L_ZovuzaPass_Archive, "UIL_ZovuzaPass_Archives", p_zovuzaPassArchive, ZuUIL_ZovuzaPassArchive)        \
    X(L_ZovuzaPass_Detail, "UIL_ZovuzaPass", p_zovuzaPassDetail, ZuUIL_ZovuzaPassDetail)                    \
    X(L_Tournament, "UIL_Tournament", p_tournament, ZuUIL_Tournament)                                       \
    X(L_TournamentRank, "UIL_TournamentRank", p_tournamentRank, ZuUIL_TournamentRank)                       \
    X(L_TournamentShop, "UIL_TournamentShop", p_tournamentShop, ZuUIL_TournamentShop)                       \
    X(L_Quest, "UIL_Quest", p_quest, ZuUIL_Quest)                                                           \
    X(L_Ranking, "UIL_Ranking", p_ranking, ZuUIL_Ranking)                                                   \
    X(L_MockTest, "UIL_MockTest", p_mockTest, ZuUIL_MockTest)                                               \
    X(L_MailBox, "UIL_MailBox", p_mailbox, ZuUIL_MailBox)                                                   \
    X(L_YVLive, "UIL_YVLive", p_yvLive, ZuUIL_YVLive)                                                       \
    X(L_SkinCollection, "UIL_SkinCollection", p_skinCollection, ZuUIL_SkinCollection)                       \
    X(L_Vote, "UIL_Vote", p_vote, ZuUIL_Vote)                                                               \
    X(L_Vote_Voting, "UIL_Vote_Voting", p_voteVoting, ZuUIL_Vote_Voting)                                    \
    X(L_Vote_Shop, "UIL_Vote_Shop", p_voteShop, ZuUIL_Vote_Shop)                                            \
    X(L_Vote_Ranking, "UIL_Vote_Ranking", p_voteRanking, ZuUIL_Vote_Ranking)                                \
    X(L_Vote_Privilege, "UIL_Vote_Privilege", p_votePrivilege, ZuUIL_Vote_Privilege)                        \
    X(L_Vote_Result, "UIL_Vote_Result", p_voteResult, ZuUIL_Vote_Result)                                    \
    X(L_PvE_Shop, "UIL_PvE_Shop", p_pveShop, ZuUIL_PvE_Shop)                                                \
    X(L_PvE_Ranking, "UIL_PvE_Ranking", p_pveRanking, ZuUIL_PvE_Ranking)

#define DW_UI_GLOBAL_SCREENS(X)                                                                             \
    X(G_MessageBox, "UIG_MessageBox", "UIS_MessageBox", p_messageBox, ZuUIG_MessageBox)                     \
    X(G_MessageBox_Input, "UIG_MessageBox_Input", "UIG_MessageBox_Input", p_messageBox_input,               \
      ZuUIG_MessageBox_Input)                                                                               \
    X(G_MessageBox_Input_Purchase, "UIG_MessageBox_Input_Purchase", "UIG_MessageBox_Input_Purchase",        \
      p_messageBox_input_purchase, ZuUIG_MessageBox_Input_Purchase)                                         \
    X(G_TooltipBox, "UIG_TooltipBox", "UIG_TooltipBox", p_tooltipBox, ZuUIG_ToolTipBox)                     \
    X(G_Loading, "UIG_Loading", "UIS_Loading", p_loading, ZuUIG_Loading)                                    \
    X(G_FadeInOut, "UIG_FadeInOut", "UIG_FadeInOut", p_fadeInOut, ZuUIG_FadeInOut)                          \
    X(G_Door, "UIG_Door", "UIG_Door", p_door, ZuUIG_Door)                                                   \
    X(G_LobbyGlobalUI, "UIL_LobbyGlobalUI", "UIL_LobbyGlobalUI", p_lobbyGlobalUI, ZuUIL_LobbyGlobalUI)

// The screen classes live in the modules above the core; the typed accessors
// only name them (see ZuUIManager.h).
#define DW_UI_DECLARE_SCREEN_CLASS_(id, templateName, accessor, cls) class cls;
#define DW_UI_DECLARE_GLOBAL_CLASS_(id, templateName, startTemplate, accessor, cls) class cls;
DW_UI_LOBBY_SCREENS(DW_UI_DECLARE_SCREEN_CLASS_)
DW_UI_GLOBAL_SCREENS(DW_UI_DECLARE_GLOBAL_CLASS_)
#undef DW_UI_DECLARE_SCREEN_CLASS_
#undef DW_UI_DECLARE_GLOBAL_CLASS_
class ZuUIS_StartSceneUI;
