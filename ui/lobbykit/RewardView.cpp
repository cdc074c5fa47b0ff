/*
 * Switches a box between its reward side and its warning side. Awake ties each tab's select event
 * to ShowReward, which turns one side on and the other off; the tabs and parts are optional.
 */
#include "ui/lobbykit/RewardView.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Table.h"
#include "ui/lobbykit/OvikBroadcastTabButton.h"

void RewardView::Awake() {
    pf::Ref<RewardView> self(this);
    if (rewardTab) {
        // Both sizes are equal, so the text doesn't change size with the selection.
        rewardTab->SetFontSize(22, 22);
        pf::ui::EventDelegate::Add(rewardTab->onSelect, pf::ui::EventDelegate([self] {
                                       if (self) self->ShowReward(true);
                                   }));
    }
    if (warningTab) {
        warningTab->SetFontSize(22, 22);
        pf::ui::EventDelegate::Add(warningTab->onSelect, pf::ui::EventDelegate([self] {
                                       if (self) self->ShowReward(false);
                                   }));
    }
}

void RewardView::ShowReward(bool reward) {
    if (rewardBackground) rewardBackground->SetActive(reward);
    if (rewardBox) rewardBox->SetActive(reward);
    if (warningBackground) warningBackground->SetActive(!reward);
    if (warningText) warningText->SetActive(!reward);
    // Laid out last, when the warning side is already active.
    if (!reward && warningTable) warningTable->Reposition();
}
