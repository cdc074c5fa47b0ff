/*
 * Answers the tutorials' requests by finding the lobby screens through ZuUIManager or on the scene
 * object handed in, then pressing their buttons or refreshing them. No screen is kept between
 * calls: it is looked up on each one, because it may have been closed or replaced meanwhile. A
 * missing screen gives null or false, which tells the tutorial that the step did not happen.
 * SetTutorialLobbyRoles has to run before a tutorial can reach this class through the role.
 */
#include "app/TutorialLobbyRoles.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/characters/collection/ZuUIL_Collection.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit_Select_Popup.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/SceneObject.h"

namespace app {

namespace {
// Null until both the research screen and its perk part exist, so callers test one pointer.
ZuUIL_ExperimentPart_Perk* PerkPart() {
    auto* research = ZuUIManager::Instance().p_experimentUI();
    return research ? research->p_partPerk() : nullptr;
}
} // namespace

pf::SceneObject* LobbyScreensForTutorials::PerkSetPart() {
    ZuUIL_ExperimentPart_Perk* part = PerkPart();
    return part ? part->gameObject() : nullptr;
}

// Read from a static count, so it needs no open research screen.
int LobbyScreensForTutorials::ListedPerkSetCount() { return ZuUIL_ExperimentPart_Perk::p_curDataCount(); }

bool LobbyScreensForTutorials::ListPerkSetsAndEditNew() {
    ZuUIL_ExperimentPart_Perk* part = PerkPart();
    if (!part) return false;
    std::vector<PerkApi::PerkPreset> sets;
    if (const ZuPlayerInfo* player = ZuPlayerInfo::Instance(); player && player->p_perkPresetList)
        sets = *player->p_perkPresetList;
    std::optional<PerkApi::PerkPreset> last;
    // With no saved sets last stays empty; with three it is the third.
    if (!sets.empty()) last = sets.back();
    part->SetData(sets, last);
    part->OnClick_Btn_Edit(true);
    return true;
}

bool LobbyScreensForTutorials::OpenNormalPerkChoice(int slot) {
    auto* editor = ZuUIManager::Instance().p_experimentPerkEditUI();
    // The slot is checked before a button is pressed: 1 and 2 are accepted, 0 or 3 returns false.
    if (!editor || (slot != 1 && slot != 2)) return false;
    if (slot == 1)
        editor->OnClick_Btn_PerkIconNormal1();
    else
        editor->OnClick_Btn_PerkIconNormal2();
    return true;
}

bool LobbyScreensForTutorials::UnlockPerkRow(pf::SceneObject& row) {
    auto* item = row.GetComponent<ZuUIL_Experiment_Perk_Edit_Select_Item>();
    if (!item) return false;
    // The row gets its own current perk back, so the flag is what this call changes.
    item->SetData(std::any(ZuUIL_Experiment_Perk_Edit_Select_Item::PerkDataInfo{item->p_perk(), false}));
    return true;
}

pf::SceneObject* LobbyScreensForTutorials::LoadoutPanel() {
    auto* gameReady = ZuUIManager::Instance().p_gameReadyUI();
    ZuUIL_GameReadySetting* loadout = gameReady ? gameReady->p_gameReadySetting() : nullptr;
    return loadout ? loadout->gameObject() : nullptr;
}

bool LobbyScreensForTutorials::RefreshGameReady(pf::SceneObject& screen) {
    auto* gameReady = screen.GetComponent<ZuUIL_GameReady>();
    if (!gameReady) return false;
    gameReady->UpdateData();
    return true;
}

pf::SceneObject* LobbyScreensForTutorials::NavigationBar() {
    auto* shell = ZuUIManager::Instance().p_lobbyGlobalUI();
    auto* bar = shell ? shell->p_lobbyNaviBar() : nullptr;
    return bar ? bar->gameObject() : nullptr;
}

bool LobbyScreensForTutorials::MoveCollectionTo(int productName, std::function<void(pf::SceneObject*)> callback) {
    auto* collection = ZuUIManager::Instance().p_collectionUI();
    // Without a collection screen the callback is neither moved nor run, and the result is false.
    return collection &&
           collection->MoveScrollView(static_cast<Duskwarden::Model::ProductName>(productName), std::move(callback));
}

void SetTutorialLobbyRoles() { dw::SetRole<dw::TutorialLobbyScreens>(std::make_unique<LobbyScreensForTutorials>()); }

} // namespace app
