#pragma once
// The detail view: it follows one player (the model's followed player) and
// shows that player's scenes in the middle (the scene player `center`), the
// followed player's side panel (`playerUI`) and the row of every player's
// portrait (`allPlayerUI`). It draws nothing itself: while open it keeps its
// parts subscribed to the hub, refreshes them on every update and turns each
// released action into scene and panel calls (Route, then ReceiveMessage).
//
// Decided: only an open panel listens; what happens while it is closed is
// not replayed when it opens again (the first refresh shows the present).
// It holds at most one subscription of each handler, however often it is
// shown, and none once it is closed or destroyed: the hub would otherwise
// call into a panel that is gone.
#include <cstdint>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "features/spectator/views/SpectateDetailCenterUI.h"

namespace Duskwarden::Model {
struct BattleActionSet;
}
class AllPlayerUI;
class SpectatorContext;
class SpectatorFieldEffect;
class Spectator_PlayerUI;

class SpectatorDetailPanel : public Ingame_Panel<SpectatorDetailPanel> {
public:
    // What one released action asks of the stage and the side panel.
    struct Cue {
        enum class Kind {
            TryHacking,         // the stage's hacking message
            KillEffect,         // the stage's kill effect, plain form
            StartSearch,        // the stage's search scene
            Attack,             // the followed player attacks
            UseItem,            // value: the item code
            ShowMakeItem,       // value: the crafted item code (side panel)
            ActiveSkill,        // value: the skill id
            StartRest,          // value: the casting kind
            TargetExit,         // the followed player runs away
            ReceiveEventEffect, // value: the extra fight effect (side panel)
            AddFieldEffect,     // the area-effect layer records the effect
            AddFieldSkill,      // the side panel's area-effect icon
            Dead,               // the followed player dies
            Hit,                // the followed player is hit
        };
        Kind kind;
        std::int32_t value = 0;
        float seconds = 0;
        bool operator==(const Cue&) const = default;
    };

    static constexpr int PORTRAIT_COUNT = 10;

    // The panel's parts: "Center" (the scene player) with "Center/Effect"
    // (the effect layer, which holds the area-effect layer), "PlayerUI" (the
    // side panel) and "AllPlayerUI" (the portrait row). Starts hidden.
    static void BuildTemplate(pf::SceneObject& root);
    // The panel's area-effect layer, for views that feed it one action at a
    // time: a panel once found is kept while it lives; while no panel exists
    // the scene is not searched at all, and once one exists it is found as
    // inst() finds it.
    static SpectatorFieldEffect* FieldEffectLayer();

    // The calls one action makes, in order, for the model as it is now.
    static std::vector<Cue> Route(const Duskwarden::Model::BattleActionSet& set, const SpectatorContext& context);

    // Refreshes the portrait row, the side panel and the stage; only while open.
    void UpdateAll();
    void ReceiveMessage(const Duskwarden::Model::BattleActionSet& set);

    pf::Ref<Spectator_PlayerUI> playerUI;
    pf::Ref<AllPlayerUI> allPlayerUI;
    pf::Ref<SpectateDetailCenterUI> center;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnClosed() override;
    void _OnRemove() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Play(const Cue& cue, const Duskwarden::Model::BattleActionSet& set);

    // Counts the panels in existence (built, cloned, not yet deleted), so a
    // lookup needs no scene search to know there is none.
    struct Counted {
        Counted() { ++count; }
        Counted(const Counted&) { ++count; }
        Counted& operator=(const Counted&) = default;
        ~Counted() { --count; }
        inline static int count = 0;
    };
    Counted counted_;
};
