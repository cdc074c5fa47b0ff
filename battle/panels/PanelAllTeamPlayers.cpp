/*
 * Builds the team view's object tree as a template and, when created in a team mode, finds its
 * parts by path and wires them together. The entries go into an AllTeamView, and three hub events
 * then drive that view and the team box until _OnRemove unsubscribes. An empty teamView_ marks a
 * view that was never set up: Built, Refill, ShowLog and ClearLog test it, while the lane, box and
 * selector are guarded by their own references. The names in BuildTemplate and the paths in
 * _OnCreate must stay in step, since a part that is not found is left empty without an error.
 */
#include "battle/panels/PanelAllTeamPlayers.h"

#include <string>

#include "battle/panels/PanelParts.h"
#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamInventory.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamViews.h"
#include "battle/panels/items/ItemToolTip.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/TeamContexts.h"
#include "core/log/ZuLogger.h"
#include "data/model/BattleNotifications.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"

namespace {
using Duskwarden::Model::TeamAlertType;

constexpr float kTeamEntryX = -230.f;
constexpr float kTeamEntryTopY = 100.f;
using Duskwarden::Model::TeamPlayer;
using Duskwarden::Model::TeamPlayerLog;

// Takes a zero-based index but names count from one: 0 gives "Entries/Entry_01", matching the
// names BuildTemplate creates.
std::string EntryPath(int index) { return pf::Format("Entries/Entry_{0:00}", index + 1); }

// Null stands for three cases alike: no session, a session without a game, and a game in a mode
// that is not a team mode.
Ingame* TeamSession() {
    Ingame* session = Ingame::inst();
    const bool teamMode = session && session->game &&
                          Duskwarden::Model::PlayModeExtension::IsTeamMode(
                              static_cast<Duskwarden::Model::PlayMode>(session->game->mode));
    return teamMode ? session : nullptr;
}

// The mode and the type of the context are checked separately, so this can be null even where
// TeamSession is not.
TeamGameContext* TeamGame() {
    Ingame* session = TeamSession();
    return session ? dynamic_cast<TeamGameContext*>(session->game.get()) : nullptr;
}

// An absent player list becomes an empty one, so the view is always given a list.
std::vector<TeamPlayer> Mates(const TeamGameContext& team) {
    return team.GetTeamPlayers().value_or(std::vector<TeamPlayer>{});
}

// The wheel's four directions around the toggle, with their highlights.
void BuildSelector(pf::SceneObject& root) {
    // At the left edge, with room round it for the finger's swipe.
    pf::SceneObject* toggle = dw::templates::Hit<pf::ui::Sprite>(root, "Toggle", -560.f, -10.f, 110, 110, 10,
                                                                 pf::TemplateRoot::UI)
                                  ->gameObject();
    toggle->AddComponent<pf::ui::EventTrigger>();
    pf::SceneObject* wheel = pf::CreateChild(root, "TeamMassgae", pf::TemplateRoot::UI);
    wheel->AddComponent<PanelSelectTeamAlert>();
    pf::CreateChild(*wheel, "Cancel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    for (TeamAlertType type : {TeamAlertType::Enemy, TeamAlertType::Monster, TeamAlertType::RunAway,
                               TeamAlertType::Help}) {
        pf::SceneObject* direction =
            pf::CreateChild(*wheel, pf::Format("Select_{0}", static_cast<int>(type)), pf::TemplateRoot::UI);
        // The direction is carried by alertType on the component; _OnCreate collects these entries
        // by type, not by their "Select_" names.
        auto* entry = direction->AddComponent<SelectTeamAlertEntry>();
        entry->alertType = type;
        entry->desc = pf::CreateChild(*direction, "Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        entry->highlight = pf::CreateChild(*direction, "Highlight", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    }
    wheel->SetActive(false);
    root.AddComponent<TeamAlertSelector>();
}
} // namespace

// Constructor and destructor are defined here because the header only declares AllTeamView, and
// deleting it through the unique_ptr needs the full type.
PanelAllTeamPlayers::PanelAllTeamPlayers() = default;
PanelAllTeamPlayers::~PanelAllTeamPlayers() = default;

// An instance alone is not enough, because _OnCreate can leave before teamView_ is made. Callers
// must handle null.
PanelAllTeamPlayers* PanelAllTeamPlayers::Built(const char* operation) {
    PanelAllTeamPlayers* view = inst();
    if (view && view->teamView_) return view;
    ZuLogger::LogWarning(pf::Format("[PanelAllTeamPlayers.{0}] no team players view in this match: dropped", operation));
    return nullptr;
}

void PanelAllTeamPlayers::BuildTemplate(pf::SceneObject& root) {
    // Behind the view and under every button of the HUD: a tap off them
    // closes the view.
    pf::SceneObject* closeBg =
        dw::templates::Hit<pf::ui::Widget>(root, "CloseBg", 0.f, 0.f, 1280, 720, 1, pf::TemplateRoot::UI)->gameObject();
    closeBg->SetActive(false);
    // The mates' entries one under another at the left of the field picture,
    // between the team inventory's toggle and the inventory ring.
    pf::SceneObject* entries = pf::CreateChild(root, "Entries", pf::TemplateRoot::UI);
    // Each entry sits its own height plus a gap of 10 below the one before: y is 100 for the
    // first, 100 - (Height + 10) for the second.
    for (int i = 0; i < EntryCount; ++i)
        TeamPlayerViewEntry::Build(*dw::templates::Place(
            *entries, pf::Format("Entry_{0:00}", i + 1).c_str(), kTeamEntryX,
            kTeamEntryTopY - static_cast<float>(i * (TeamPlayerViewEntry::Height + 10)), pf::TemplateRoot::UI));
    pf::SceneObject* myLane = pf::CreateChild(root, "MyTeamAlert", pf::TemplateRoot::UI);
    // The content is built before the component is added, here and for the team box, so the
    // children are already there when the component arrives.
    PanelTeamAlert::BuildContent(*myLane);
    myLane->AddComponent<PanelTeamAlert>();
    pf::SceneObject* box = dw::templates::Place(root, "TeamInventory", -560.f, 225.f, pf::TemplateRoot::UI);
    TeamInventory::BuildContent(*box, EntryCount - 1);
    box->AddComponent<TeamInventory>();
    ItemToolTip::Build(*pf::CreateChild(root, "ItemToolTip", pf::TemplateRoot::UI));
    BuildSelector(root);
    // Added last, once every part that _OnCreate looks up is in the tree.
    root.AddComponent<PanelAllTeamPlayers>();
}

// Outside a team mode the object is hidden; in a team mode with another kind of context it is left
// as it is. Both exits come before teamView_ and hub_ are set, so the refill, log and removal
// paths do nothing afterwards.
void PanelAllTeamPlayers::_OnCreate() {
    if (!TeamSession()) {
        gameObject()->SetActive(false);
        return;
    }
    TeamGameContext* team = TeamGame();
    if (!team) return;
    pf::Transform* root = transform();
    myTeamAlert_ = dw::parts::At<PanelTeamAlert>(root, "MyTeamAlert");
    teamInventory_ = dw::parts::At<TeamInventory>(root, "TeamInventory");
    closeBg_ = dw::parts::ObjectAt(root, "CloseBg");
    itemTooltip_ = dw::parts::At<ItemToolTip>(root, "ItemToolTip");

    std::vector<pf::Ref<TeamPlayerViewEntry>> entries;
    // An entry that is not found still takes its slot as an empty reference, so positions in the
    // list keep matching the template's numbering.
    for (int i = 0; i < EntryCount; ++i) entries.push_back(dw::parts::At<TeamPlayerViewEntry>(root, EntryPath(i)));
    teamView_ = std::make_unique<AllTeamView>(std::move(entries), Mates(*team), itemTooltip_.Get());
    // Holding a share of the manager lets _OnRemove unsubscribe from this same one even if the
    // session is gone by then.
    hub_ = Ingame::inst()->eventManager;
    // The handlers use teamView_ without a test, so it has to be built before they are subscribed
    // and must last until they are removed.
    hub_->OnUpdateAllTeamPlayers.Subscribe(this, [this] { teamView_->UpdateTeamPlayerStatus(); });
    hub_->OnEnemyUpdated.Subscribe(this, [this] { teamView_->UpdateSlayer(); });
    hub_->OnUpdateTeamInventory.Subscribe(
        this, [this](const std::vector<Duskwarden::Model::TeamInvenBox>& items) { UpdateTeamInventory(items); });
    // The HUD hands over the box when it starts; a view first shown later
    // takes it from the context itself.
    UpdateTeamInventory(team->GetTeamInventory());
    gameObject()->SetActive(true);

    // The selector: the wheel over the toggle, its sender, its directions.
    selector_ = pf::Ref<TeamAlertSelector>(GetComponent<TeamAlertSelector>());
    TeamAlertSelector* selector = selector_.Get();
    pf::SceneObject* wheel = dw::parts::ObjectAt(root, "TeamMassgae").Get();
    pf::Transform* toggle = root->Find("Toggle");
    // The selector is wired last, so a template lacking one of these parts loses only the wheel;
    // entries, events and team box are already working.
    if (!selector || !wheel || !toggle) return;
    // Toggle and wheel are both direct children of the root, so a local position can be copied
    // from one to the other unchanged.
    wheel->transform()->SetLocalPosition(toggle->LocalPosition());
    selector->teamMassgae = pf::Ref<pf::SceneObject>(wheel);
    selector->toggle = pf::Ref<pf::Transform>(toggle);
    selector->alert = pf::Ref<PanelSelectTeamAlert>(wheel->GetComponent<PanelSelectTeamAlert>());
    selector->selectedCancel = dw::parts::At<pf::ui::Sprite>(wheel->transform(), "Cancel");
    // Emptied first so that wiring again would not list a direction twice.
    selector->alertEntryList.clear();
    for (SelectTeamAlertEntry* entry : wheel->GetComponentsInChildren<SelectTeamAlertEntry>(true))
        selector->alertEntryList.emplace_back(entry);
    if (auto* trigger = toggle->gameObject()->GetComponent<pf::ui::EventTrigger>()) {
        // Replaces whatever handlers were there, so one press reaches the selector once.
        trigger->onPress.clear();
        trigger->onPress.emplace_back([this] { OnClickDownToggle(); });
        trigger->onRelease.clear();
        trigger->onRelease.emplace_back([this] { OnClickUpToggle(); });
    }
}

// hub_ is empty when _OnCreate left early, and again after the reset, so a repeated call has no
// effect.
void PanelAllTeamPlayers::_OnRemove() {
    if (!hub_) return;
    hub_->OnUpdateAllTeamPlayers.UnsubscribeAll(this);
    hub_->OnEnemyUpdated.UnsubscribeAll(this);
    hub_->OnUpdateTeamInventory.UnsubscribeAll(this);
    hub_.reset();
}

void PanelAllTeamPlayers::OnEnable() { Refill(); }

// OnEnable can arrive when no view was built or the match is no team match; both are tested before
// the mates are read afresh from the context.
void PanelAllTeamPlayers::Refill() {
    TeamGameContext* team = TeamGame();
    if (teamView_ && team) teamView_->InitPlayers(Mates(*team));
}

// Passing false also hides a backdrop left showing by an earlier call.
void PanelAllTeamPlayers::Open(bool isClosable) { dw::parts::SetActive(closeBg_, isClosable); }

void PanelAllTeamPlayers::UpdateTeamInventory(const std::vector<Duskwarden::Model::TeamInvenBox>& items) {
    if (TeamInventory* box = teamInventory_.Get()) box->UpdateInventory(&items);
}

// A revive start returns early so that it reaches only the countdown. The assist effect comes on
// top of the normal log call and depends on the log's nickname being the local player's.
void PanelAllTeamPlayers::ShowLog(const TeamPlayerLog& log) {
    if (!teamView_) return;
    if (log.alertType == TeamAlertType::ReviveStart) {
        teamView_->ShowReviveTime(log);
        return;
    }
    teamView_->ShowTeamPlayerLog(log);
    if (log.alertType == TeamAlertType::Assist && AllTeamView::IsLocalPlayer(log.nickName))
        if (EffectManager* effects = EffectManager::inst()) effects->ShowAssist();
}

// Needs only the lane, not teamView_; outside a team match the lane reference is empty and the log
// is dropped.
void PanelAllTeamPlayers::ShowMyLog(const TeamPlayerLog& log) {
    if (log.alertType == TeamAlertType::ReviveStart) return;
    if (PanelTeamAlert* lane = myTeamAlert_.Get()) lane->ShowLog(log);
}

void PanelAllTeamPlayers::ClearLog() {
    if (PanelTeamAlert* lane = myTeamAlert_.Get()) lane->Clear();
    if (teamView_) teamView_->ClearTeamPlayerLog();
}

// Public as well as wired to the trigger, so it may be called while selector_ is empty; the press
// is then ignored.
void PanelAllTeamPlayers::OnClickDownToggle() {
    if (TeamAlertSelector* selector = selector_.Get()) selector->OnClickDownToggle();
}

void PanelAllTeamPlayers::OnClickUpToggle() {
    if (TeamAlertSelector* selector = selector_.Get()) selector->OnClickUpToggle();
}

// Both getters return null until _OnCreate has passed its team checks, and also when the part was
// not found.
PanelTeamAlert* PanelAllTeamPlayers::MyTeamAlert() const { return myTeamAlert_.Get(); }
TeamInventory* PanelAllTeamPlayers::GetTeamInventory() const { return teamInventory_.Get(); }
