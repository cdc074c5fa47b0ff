#pragma once
// What the search sequence reaches above the battle session: the area
// picture's walk, the effect layer, the item popup, the fight view, the
// corpse panel, the choice panel, the monologues and the supply drone. The
// battle panels' and the presentation's registration fill the slots; an empty
// slot is a part that is not there: its step is skipped, a question answers
// "no" or 0. The slots return to empty at every engine static reset.
//
// The walk: backgroundSearch starts it and the area picture calls
// SearchManager::End() when it is through (at once when it is skipped by
// backgroundInterrupt). Without a background the walk ends at once.
#include <functional>
#include <string>
#include <vector>

class BattleUserInfo;
namespace Duskwarden::Model {
struct FieldItem;
struct FightInfo;
} // namespace Duskwarden::Model

namespace dw {

struct SearchHooks {
    // --- The area picture (BackGroundMapEffect) ---
    // currentSequence: None 0, Search 1, Battle 2, GameOver 3, Result 4.
    std::function<int()> backgroundSequence;
    std::function<void(float searchTimeScale, float lanternTimeScale)> backgroundSearch;
    std::function<void()> backgroundInterrupt;
    std::function<void()> backgroundCancelSearch;
    // Init: back to None.
    std::function<void()> backgroundInit;
    std::function<void(bool on)> backgroundSetBlurEffect;

    // --- The effect layer (EffectManager) ---
    std::function<bool()> effectManagerIsPlayingTrap;
    std::function<void()> effectManagerStopEffect;
    // OnStartTrapEffect(damage, onEnd).
    std::function<void(int damage, std::function<void()> onEnd)> effectManagerOnStartTrapEffect;
    // OnStartFindItem(ItemGrade).
    std::function<void(int grade)> effectManagerOnStartFindItem;
    std::function<void()> effectManagerOnStartGetExpEffect;

    // --- The monologues (Ingame_Monologue) ---
    // ShowMonologue_MoveMap(index, delay).
    std::function<void(int index, float delay)> monologueShowMoveMap;
    // ShowMonologue of a type: Search_Trap 2, Search_Exp 3.
    std::function<void(int type)> monologueShow;

    // --- The item popup (Ingame_ItemPopup) ---
    std::function<bool()> itemPopupIsOpened;
    // SetItemBtnStatus(popupType, first item), SetItems(items, 0), then
    // openPopup: FindItem 1 or FindMultipleItem 2.
    std::function<void(int popupType, const std::vector<Duskwarden::Model::FieldItem>& items)> itemPopupShowFoundItems;

    // --- The fight view (BattleManager) ---
    // Encounter(fightInfoList, myResult, enemyResult, items, enemy).
    std::function<void(const std::vector<Duskwarden::Model::FightInfo>& fightInfoList,
                       const Duskwarden::Model::FightInfo* myResult, const Duskwarden::Model::FightInfo* enemyResult,
                       const std::vector<Duskwarden::Model::FieldItem>& items, const BattleUserInfo& enemy)>
        battleManagerEncounter;
    // battleMode: NormalAttack 0, SurpriseAttack 1, CounterAttack 2.
    std::function<int()> battleManagerBattleMode;
    // currentSequence: None 0, Encounter 1, Fighting 2, Attack 3, Attacked 4,
    // PostProcess 5.
    std::function<int()> battleManagerSequence;

    // --- The corpse panel (Ingame_Corpse) ---
    // SetupCorpseName(nickname, killerNickname).
    std::function<void(const std::string& nickname, const std::string& killerNickname)> corpseSetupCorpseName;
    // SetupCorpseName(nickname, killerMonsterClass).
    std::function<void(const std::string& nickname, int killerMonsterClass)> corpseSetupCorpseNameByMonster;
    // SetupCorpseName(monsterClass, killerNickname).
    std::function<void(int monsterClass, const std::string& killerNickname)> corpseSetupMonsterCorpseName;
    std::function<void(int skinType)> corpseSetupCorpsePlayer;
    std::function<void(int monsterClass)> corpseSetupCorpseMonster;
    std::function<void(const std::vector<Duskwarden::Model::FieldItem>& items)> corpseSetupCorpseItems;
    std::function<void()> corpseOpenPopup;

    // --- The choice panel (Ingame_Choice) ---
    struct Question {
        std::string text; // shown as given (already looked up)
        int clueType = 0; // NONE 0, PASSCODE 1
    };
    std::function<void(const std::vector<Question>& questions)> choicePanelOpen;

    // --- The supply drone widget (ZuUIB_SupplyDrone) ---
    // SetHide on the open widget; nothing when none is open.
    std::function<void(bool hidden)> supplyDroneSetHide;

    static SearchHooks& Get();
};

} // namespace dw
