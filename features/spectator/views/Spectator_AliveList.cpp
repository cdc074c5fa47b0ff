/*
 * Fills the battle's survivor list with the observer's player records. Opening subscribes
 * AutoUpdateUI to the event hub, and each model update then reads the players and the alive count
 * afresh and rewrites the rows, keeping nothing between updates. Closing and removal both end the
 * subscription.
 */
#include "features/spectator/views/Spectator_AliveList.h"

#include <algorithm>
#include <cstddef>

#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/OvikTweenButton.h"

void Spectator_AliveList::BuildTemplate(pf::SceneObject& root) {
    BuildTree(root);
    root.AddComponent<Spectator_AliveList>();
    root.SetActive(false);
}

void Spectator_AliveList::OnInit() {
    if (OvikTweenButton* button = reconButton.Get()) button->gameObject()->SetActive(false);
    AutoUpdateUI();
    if (pf::SceneObject* header = team.Get()) header->SetActive(false);
    if (pf::SceneObject* header = classic.Get()) header->SetActive(true);
}

void Spectator_AliveList::OnOpen() {
    // The list is filled once right after subscribing, so it does not stay stale until the next
    // model update.
    if (Spectator* spectator = Spectator::inst())
        spectator->eventManager().OnUpdate.Add(this, &Spectator_AliveList::AutoUpdateUI);
    AutoUpdateUI();
    if (pf::ui::ScrollView* scroll = ScrollPanel.Get()) scroll->ResetPosition();
}

void Spectator_AliveList::OnClose() {
    Unsubscribe();
    Ingame_AliveList::OnClose();
}

// A list can be removed without having been closed; the hub would then keep a handler to an object
// that is gone.
void Spectator_AliveList::_OnRemove() { Unsubscribe(); }

void Spectator_AliveList::Unsubscribe() {
    if (Spectator* spectator = Spectator::inst())
        spectator->eventManager().OnUpdate.Remove(this, &Spectator_AliveList::AutoUpdateUI);
}

void Spectator_AliveList::AutoUpdateUI() {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    const SpectatorContext& context = spectator->context();
    SetAllPlayer(context.playerList());
    UpdateAliveCount(context.GetAliveCount());
}

int Spectator_AliveList::ComparePlayer(const SpectatorPlayerInformation& x, const SpectatorPlayerInformation& y) {
    // A bool counts as 0 or 1: a living x against a dead y gives 0 - 1 = -1, so x comes first; two
    // living or two dead players give 0.
    return static_cast<int>(x.isDead) - static_cast<int>(y.isDead);
}

// The vector is taken by value, so dropping and sorting entries here leaves the context's own list
// as it was.
void Spectator_AliveList::SetAllPlayer(std::vector<SpectatorPlayerInformation*> players) {
    // A missing record would sort nowhere; it is left out.
    players.erase(std::remove(players.begin(), players.end(), nullptr), players.end());
    std::sort(players.begin(), players.end(),
              [](const SpectatorPlayerInformation* x, const SpectatorPlayerInformation* y) {
                  return ComparePlayer(*x, *y) < 0;
              });
    const int playMode = Spectator::inst() ? static_cast<int>(Spectator::inst()->playMode()) : 0;
    // The number of rows is fixed by the tree. With 10 rows and 3 players, rows 0 to 2 are filled
    // and 3 to 9 hidden; with 12 players the last two after sorting get no row.
    for (std::size_t k = 0; k < UserListInfo.size(); ++k) {
        AliveListItem* row = UserListInfo[k].Get();
        if (!row) continue;
        const bool shown = k < players.size();
        // The row's parent is switched, not the row itself, so the whole entry disappears.
        row->GetParent()->SetActive(shown);
        if (!shown) continue;
        row->Init();
        // The qualified name selects PlayerListItem's SetInfo, whatever AliveListItem declares
        // under that name.
        row->PlayerListItem::SetInfo(players[k], playMode);
        if (row->muteIcon) row->muteIcon->gameObject()->SetActive(false);
        if (row->muteButton) row->muteButton->gameObject()->SetActive(false);
        if (row->lbLastTime) row->lbLastTime->SetText({});
        row->SetSlayer(false);
    }
}
