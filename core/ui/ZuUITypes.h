#pragma once
// The ids the UI manager works with: screens (ZuE_UI_SCENE), their tabs
// (ZuE_UI_PART, unique across all screens), the sides of GetDirectionPos, and
// the kinds and answers of the global message box.
#include <functional>

#include "core/config/InputEnums.h" // E_DIRECTION, the sides of GetDirectionPos
#include "platform/lib/EnumTable.h"

// Grouped in ranges whose bounds are ids too: globals 1-9 (G_Count 10), the
// start screen 12, lobby screens 15-51 (L_StartCount 14, L_EndCount 52),
// battle 54-55. The bounds name no screen.
PF_ENUM(ZuE_UI_SCENE, int, (None, 0), G_MessageBox, G_MessageBox_Input, G_MessageBox_Input_Purchase,
        G_MessageBox_Nickname, G_TooltipBox, G_Loading, G_FadeInOut, G_Door, G_LobbyGlobalUI, G_Count, S_StartCount,
        S_StartSceneUI, S_EndCount, L_StartCount, L_Lobby, L_Character, L_Character_Detail, L_Collection, L_Community,
        L_Experiment, L_Experiment_Perk_Edit, L_Shop, L_Technology, L_TechnologyGacha, L_TechnologyVornPoint,
        L_TrainingRoom, L_Dictionary, L_Profile, L_GameReady, L_GameWaiting, L_ResearchRoom, L_SDRoom,
        L_ZovuzaPass_Archive, L_ZovuzaPass_Detail, L_Tournament, L_TournamentRank, L_TournamentShop, L_Quest,
        L_Ranking, L_MockTest, L_MailBox, L_YVLive, L_SkinCollection, L_Vote, L_Vote_Voting, L_Vote_Shop,
        L_Vote_Ranking, L_Vote_Privilege, L_Vote_Result, L_PvE_Shop, L_PvE_Ranking, L_EndCount, B_StartCount,
        B_Loading, B_Battle, B_EndCount, Count);

PF_ENUM(ZuE_UI_PART, int, (None, 0), L_Technology_ConfirmedPickUp, L_Technology_Season, L_Technology_Zovuza,
        L_Technology_VornPoint, L_Technology_Mileage, L_Technology_Credit, L_Technology_Event, L_Character_All,
        L_Character_Punch, L_Character_Blunt, L_Character_Blade, L_Character_Stab, L_Character_Throw,
        L_Character_Gun, L_Character_Bow, L_Character_Detail_Normal, L_Character_Detail_Ability_State,
        L_Character_Detail_Ability_Skill, L_Character_Detail_Signature, L_Character_Detail_Data_Normal,
        L_Character_Detail_Data_ExperimentLog, L_Character_Detail_Data_Voice, L_Character_Detail_Data_Story,
        L_Shop_Recommend, L_Shop_Package, L_Shop_IAP, L_Shop_Item, L_Shop_Skin, L_Shop_VoicePack, L_Shop_Potential,
        L_Experiment_Perk, L_Experiment_Preset, L_Experiment_Potential, L_Dictionary_Item, L_Dictionary_Area,
        L_Dictionary_WildAnimals, L_Dictionary_Guide, L_Dictionary_ResearchBackground, L_Community_Request,
        L_Community_Friend, L_Community_AddFriend, L_Profile_Profile, L_Profile_LeagueInfo, L_Profile_RankRecord,
        L_Profile_RecentGames, L_Profile_RankStatistics, L_GameReady_MultiPlay, L_GameReady_PvE,
        L_GameReady_SinglePlay, L_GameReady_TeamRoom, L_GameWaiting_Normal, L_GameWaiting_Team,
        L_GameWaiting_TeamRoom, L_Tournament_Preliminary, L_Tournament_Final, L_TournamentRank_RealTime,
        L_TournamentRank_Accumulate, L_Quest_Daily, L_Quest_Weekly, L_Quest_Zovuza, L_Quest_Growth,
        L_YVLive_YVLive, L_YVLive_WaitingRoom, L_YVLive_Help, L_SkinCollection_ThemeCollection,
        L_SkinCollection_SkinCollection, L_SkinCollection_CharacterCollection, Count);

// Which buttons the global message box shows.
PF_ENUM(ZuE_MESSAGE_BOX_TYPE, int, (OK, 0), CANCEL, OK_CANCEL, YES_NO, PURCHASE_RETRY_OK, ERROR_YES_NO, ERROR_OK,
        ERROR_OK_CANCEL, None);
// The player's answer to a message box.
PF_ENUM(ZuE_MESSAGE_BOX_CONFIRM_TYPE, int, (OK, 0), CANCEL, ERROR_OK);

using Callback_MESSAGE_BOX = std::function<void(ZuE_MESSAGE_BOX_CONFIRM_TYPE confirm)>;

