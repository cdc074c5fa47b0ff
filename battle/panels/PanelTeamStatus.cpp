/*
 * Builds a row of player status entries and, in a team mode, hands them to a TeamViewParent that
 * refreshes whenever the hub reports a team update. In other modes the object hides itself and
 * nothing is subscribed.
 */
#include "battle/panels/PanelTeamStatus.h"

#include "battle/panels/PanelParts.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamStatusSender.h"
#include "battle/panels/TeamViews.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/TeamContexts.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"

namespace {
// Zero-based index, names from one: 1 gives "Entries/Entry_02", as BuildTemplate names them.
std::string PanelTeamStatusEntryPath(int index) { return pf::Format("Entries/Entry_{0:00}", index + 1); }
} // namespace

PanelTeamStatus::PanelTeamStatus() = default;
PanelTeamStatus::~PanelTeamStatus() = default;

void PanelTeamStatus::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::SceneObject* entries = pf::CreateChild(root, "Entries", pf::TemplateRoot::UI);
    for (int i = 0; i < EntryCount; ++i)
        TeamPlayerStatusViewEntry::Build(*pf::CreateChild(*entries, pf::Format("Entry_{0:00}", i + 1), pf::TemplateRoot::UI));
    // Sits on the same object as the panel, where _OnCreate looks it up to initialise it.
    root.AddComponent<TeamStatusSender>();
    root.AddComponent<PanelTeamStatus>();
}

void PanelTeamStatus::_OnCreate() {
    Ingame* session = Ingame::inst();
    const bool teamMode = session && session->game &&
                          Duskwarden::Model::PlayModeExtension::IsTeamMode(
                              static_cast<Duskwarden::Model::PlayMode>(session->game->mode));
    if (!teamMode) {
        gameObject()->SetActive(false);
        return;
    }
    SetOption(Options::Static);
    // Done before the context is checked, so the sender is initialised even if the cast below
    // gives null.
    if (auto* sender = gameObject()->GetComponent<TeamStatusSender>()) sender->Init();
    auto* team = dynamic_cast<TeamGameContext*>(session->game.get());
    // Leaves teamView_ and hub_ empty, which _OnRemove allows for.
    if (!team) return;
    std::vector<pf::Ref<TeamPlayerStatusViewEntry>> entries;
    // A missing entry stays in the list as an empty reference, keeping the later ones at their own
    // index.
    for (int i = 0; i < EntryCount; ++i)
        entries.push_back(dw::parts::At<TeamPlayerStatusViewEntry>(gameObject()->transform(), PanelTeamStatusEntryPath(i)));
    teamView_ = std::make_unique<TeamViewParent>(std::move(entries),
                                                 team->GetTeamPlayers().value_or(std::vector<Duskwarden::Model::TeamPlayer>{}));
    hub_ = session->eventManager;
    // The handler does not test teamView_, so the subscription must follow its creation.
    hub_->OnUpdateAllTeamPlayers.Subscribe(this, [this] { teamView_->UpdateTeamPlayerStatus(); });
}

void PanelTeamStatus::_OnRemove() {
    // The panel lives as long as the scene; this only keeps the hub from
    // calling into a destroyed panel.
    if (hub_) hub_->OnUpdateAllTeamPlayers.UnsubscribeAll(this);
    // Lets go of this panel's share of the hub, and makes a second removal do nothing.
    hub_.reset();
}
