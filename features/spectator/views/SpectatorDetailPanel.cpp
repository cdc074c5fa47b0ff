/*
 * Feeds the panel's child parts from the event hub while the panel is open. The hub calls
 * ReceiveMessage with a released action; Route, which touches no panel state, turns the action and
 * the current model into an ordered list of cues, and Play hands each cue to the stage, the side
 * panel or the area-effect layer. UpdateAll is the other path, a full refresh. Subscribe and
 * Unsubscribe must name the same handlers and receivers, or a handler would stay on the hub after
 * the panel closes.
 */
#include "features/spectator/views/SpectatorDetailPanel.h"

#include <algorithm>
#include <string>
#include <variant>

#include "core/app/ZuObjectFinder.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/AllPlayerUI.h"
#include "features/spectator/views/SpectatorFieldEffect.h"
#include "features/spectator/views/Spectator_PlayerUI.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Panel.h"

using Duskwarden::Model::BattleActionParam;
using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::FightAddtionalEffect;
using Duskwarden::Model::UnitInfo;
using Cue = SpectatorDetailPanel::Cue;
using CueKind = SpectatorDetailPanel::Cue::Kind;

namespace {
// get_if gives null when the variant holds another type, so a mismatch yields the fallback instead
// of an exception. Nothing is converted: asking for a float while an int32 is held returns the
// fallback.
template <class T>
T SpectatorDetailPanelParam(const BattleActionParam& param, T fallback) {
    if (const T* value = std::get_if<T>(&param)) return *value;
    return fallback;
}

// The stage's scene for a cue; the cues of the side panel alone play none.
void SpectatorDetailPanelStage(SpectateDetailCenterUI& stage, const Cue& cue, const BattleActionSet& set) {
    // Play has already taken out the kinds it handles itself. A new stage cue needs a case here,
    // or it is dropped silently.
    switch (cue.kind) {
    case CueKind::TryHacking: stage.TryHacking(); break;
    case CueKind::KillEffect: stage.StartKillEffect(); break;
    case CueKind::StartSearch: stage.StartSearch(set); break;
    case CueKind::Attack: stage.Attack(set); break;
    case CueKind::UseItem: stage.UseItem(cue.value); break;
    case CueKind::ActiveSkill: stage.ActiveSkill(cue.value); break;
    case CueKind::StartRest: stage.StartRest(cue.value); break;
    case CueKind::TargetExit: stage.TargetExit(); break;
    case CueKind::Dead: stage.Dead(); break;
    case CueKind::Hit: stage.Hit(set); break;
    default: break;
    }
}
} // namespace

void SpectatorDetailPanel::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    // The child names are the link to _OnCreate, which finds the parts by these strings. A name
    // changed here alone would leave its reference empty, and the null checks elsewhere would then
    // skip that part without an error.
    SpectateDetailCenterUI::BuildTemplate(*pf::CreateChild(root, "Center", pf::TemplateRoot::UI));
    Spectator_PlayerUI::BuildTemplate(*pf::CreateChild(root, "PlayerUI", pf::TemplateRoot::UI));
    AllPlayerUI::BuildTemplate(*pf::CreateChild(root, "AllPlayerUI", pf::TemplateRoot::UI), PORTRAIT_COUNT);
    root.AddComponent<SpectatorDetailPanel>();
    root.SetActive(false);
}

void SpectatorDetailPanel::_OnCreate() {
    SetOption(Options::Closable);
    ZuObjectFinder::FindComponent(gameObject(), "Center", center, false);
    ZuObjectFinder::FindComponent(gameObject(), "PlayerUI", playerUI, false);
    ZuObjectFinder::FindComponent(gameObject(), "AllPlayerUI", allPlayerUI, false);
}

void SpectatorDetailPanel::OnOpen() {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    Subscribe();
    UpdateAll();
    // SpectatorFieldEffect::AddEffect reads this scene type: only under DetailView does it check
    // the records against the followed area at once.
    spectator->sceneType = SpectatorSceneType::DetailView;
}

void SpectatorDetailPanel::OnClose() {
    Ingame_PanelBase::OnClose();
    Unsubscribe();
}

// The base may still call OnOpen while the panel fades out (a panel closed
// in the frame it was first opened starts after its close): what that
// subscribed goes once the panel is hidden.
void SpectatorDetailPanel::OnClosed() { Unsubscribe(); }

void SpectatorDetailPanel::_OnRemove() { Unsubscribe(); }

// The panel is shown again without a close in between when its object is
// re-enabled (OnEnable opens it once more); taking the old subscriptions
// first keeps one of each, which one close then removes.
void SpectatorDetailPanel::Subscribe() {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    Unsubscribe();
    SpectateEventManager& hub = spectator->eventManager();
    hub.OnUpdate.Add(this, &SpectatorDetailPanel::UpdateAll);
    // The side panel itself is the receiver here, so Unsubscribe has to pass the same object to
    // take these handlers off.
    if (Spectator_PlayerUI* side = playerUI.Get()) {
        hub.OnUpdatePlayerSkillStatus.Add(side, &Spectator_PlayerUI::UpdateSkillStatus);
        hub.OnRemovePlayerSkillStatus.Add(side, &Spectator_PlayerUI::RemoveSkillStatus);
    }
    hub.OnReceiveLog.Add(this, &SpectatorDetailPanel::ReceiveMessage);
    if (Spectator_PlayerUI* side = playerUI.Get()) hub.OnFieldUpdate.Add(side, &Spectator_PlayerUI::ChangeField);
}

// Without the root the hub is gone with it and holds nothing to remove.
void SpectatorDetailPanel::Unsubscribe() {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    SpectateEventManager& hub = spectator->eventManager();
    hub.OnUpdate.Remove(this, &SpectatorDetailPanel::UpdateAll);
    if (Spectator_PlayerUI* side = playerUI.Get()) {
        hub.OnUpdatePlayerSkillStatus.Remove(side, &Spectator_PlayerUI::UpdateSkillStatus);
        hub.OnRemovePlayerSkillStatus.Remove(side, &Spectator_PlayerUI::RemoveSkillStatus);
    }
    hub.OnReceiveLog.Remove(this, &SpectatorDetailPanel::ReceiveMessage);
    if (Spectator_PlayerUI* side = playerUI.Get()) hub.OnFieldUpdate.Remove(side, &Spectator_PlayerUI::ChangeField);
}

// Walks from panel to stage to effect layer to area-effect layer; a gap at any link gives null,
// which callers must expect. The count matters only while no instance is known: at 0 the method
// returns before it calls inst().
SpectatorFieldEffect* SpectatorDetailPanel::FieldEffectLayer() {
    if (!_instance && Counted::count == 0) return nullptr;
    SpectatorDetailPanel* detail = inst();
    SpectateDetailCenterUI* center = detail ? detail->center.Get() : nullptr;
    SpectatePlayerEffect* effect = center ? center->effect.Get() : nullptr;
    return effect ? effect->fieldEffect.Get() : nullptr;
}

void SpectatorDetailPanel::UpdateAll() {
    if (!IsOpened()) return;
    if (AllPlayerUI* row = allPlayerUI.Get()) row->Init();
    if (Spectator_PlayerUI* side = playerUI.Get()) side->UpdateUI();
    if (SpectateDetailCenterUI* stage = center.Get()) stage->Init();
}

// Makes separate tests in sequence: the followed player as actor, an area effect from anybody, and
// the followed player as victim. Example: player 7 kills player 9 with KILL_CHARACTER. Following 7
// gives KillEffect, following 9 gives Dead, and following another player gives an empty list.
std::vector<Cue> SpectatorDetailPanel::Route(const BattleActionSet& set, const SpectatorContext& context) {
    std::vector<Cue> cues;
    const BattleActionType type = set.battleActionType;
    const BattleActionParam first = set.Param1();
    if (set.myInfo && context.IsTargetedPlayer(set.myInfo->userNum)) {
        switch (type) {
        case BattleActionType::HACKING: cues.push_back({CueKind::TryHacking}); break;
        case BattleActionType::KILL_CHARACTER:
        case BattleActionType::KILL_MONSTER:
            // With no enemy listed there is no kill to show; for KILL_CHARACTER the check at the
            // end of the method gives Dead instead.
            if (!set.enemyInfoList.empty()) cues.push_back({CueKind::KillEffect});
            break;
        case BattleActionType::SEARCH: cues.push_back({CueKind::StartSearch}); break;
        case BattleActionType::PLAYER_HIT:
        case BattleActionType::MONSTER_HIT: cues.push_back({CueKind::Attack}); break;
        case BattleActionType::ITEM_USE:
            // Code 0, also the result of a parameter of another type, gives no cue. ITEM_MAKE
            // differs: it sends its cue even with 0.
            if (const std::int32_t code = SpectatorDetailPanelParam<std::int32_t>(first, 0); code != 0)
                cues.push_back({CueKind::UseItem, code});
            break;
        case BattleActionType::ITEM_MAKE:
            cues.push_back({CueKind::ShowMakeItem, SpectatorDetailPanelParam<std::int32_t>(first, 0)});
            break;
        case BattleActionType::ACTIVE_SKILL:
            if (set.skillId != 0) cues.push_back({CueKind::ActiveSkill, set.skillId});
            break;
        case BattleActionType::BEGIN_REST:
            cues.push_back({CueKind::StartRest, SpectatorDetailPanelParam<std::int32_t>(first, 0)});
            break;
        case BattleActionType::RUN_AWAY: cues.push_back({CueKind::TargetExit}); break;
        case BattleActionType::FIGHT_ADDITIONAL_EFFECT:
            cues.push_back({CueKind::ReceiveEventEffect,
                            static_cast<std::int32_t>(SpectatorDetailPanelParam<FightAddtionalEffect>(
                                first, FightAddtionalEffect::NONE))});
            break;
        default: break;
        }
    }
    // The actor does not matter here. The layer is told of the effect whichever area it hits,
    // while the icon is added only if the followed player stands there. Example: skill 5 for 12.5
    // seconds in area 3 gives AddFieldEffect and AddFieldSkill, both with value 5, when the
    // followed player is in area 3, but only AddFieldEffect when that player is in area 4.
    if (type == BattleActionType::FIELD_EFFECT) {
        const float seconds = SpectatorDetailPanelParam<float>(first, 0.f);
        cues.push_back({CueKind::AddFieldEffect, set.skillId, seconds});
        if (const SpectatorPlayerInformation* followed = context.current();
            followed && followed->currentFieldType == set.fieldType)
            cues.push_back({CueKind::AddFieldSkill, set.skillId, seconds});
    }
    if (!set.enemyInfoList.empty()) {
        // any_of limits this to one cue, even if the followed player is listed twice.
        const bool followedHit = std::any_of(set.enemyInfoList.begin(), set.enemyInfoList.end(),
                                             [&context](const UnitInfo& unit) {
                                                 return context.IsTargetedPlayer(unit.userNum);
                                             });
        if (followedHit) {
            if (type == BattleActionType::KILL_CHARACTER) cues.push_back({CueKind::Dead});
            else if (type == BattleActionType::PLAYER_HIT || type == BattleActionType::TRAP_BOMB)
                cues.push_back({CueKind::Hit});
        }
        // Returning here keeps the check below for actions with no enemy listed. Otherwise a
        // followed player who kills another would match it as the actor and be shown dying.
        return cues;
    }
    // A death without a killer: the dead player is the actor.
    if (type == BattleActionType::KILL_CHARACTER && set.myInfo && context.IsTargetedPlayer(set.myInfo->userNum))
        cues.push_back({CueKind::Dead});
    return cues;
}

void SpectatorDetailPanel::ReceiveMessage(const BattleActionSet& set) {
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    // Route builds the whole list before the first Play, so what one cue sets off cannot change
    // which cues follow.
    for (const Cue& cue : Route(set, spectator->context())) Play(cue, set);
}

void SpectatorDetailPanel::Play(const Cue& cue, const BattleActionSet& set) {
    Spectator_PlayerUI* side = playerUI.Get();
    SpectateDetailCenterUI* stage = center.Get();
    switch (cue.kind) {
    case CueKind::ShowMakeItem:
        if (side) side->ShowMakeItem(std::to_string(cue.value));
        return;
    case CueKind::ReceiveEventEffect:
        if (side) side->ReceiveEventEffect(static_cast<FightAddtionalEffect>(cue.value));
        return;
    // The cue carries no area, so fieldType comes from the action itself. Route puts this cue
    // ahead of AddFieldSkill, so the layer is told before the side panel.
    case CueKind::AddFieldEffect: {
        SpectatePlayerEffect* effect = stage ? stage->effect.Get() : nullptr;
        if (SpectatorFieldEffect* layer = effect ? effect->fieldEffect.Get() : nullptr)
            layer->AddEffect(set.fieldType, cue.value, cue.seconds);
        return;
    }
    case CueKind::AddFieldSkill:
        if (side) side->AddFieldSkill(cue.value, cue.seconds);
        return;
    default:
        if (stage) SpectatorDetailPanelStage(*stage, cue, set);
        return;
    }
}
