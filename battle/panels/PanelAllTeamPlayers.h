#pragma once
// The team players view of a team match, in the HUD's team area: a full
// entry per mate (tap to move to the mate's area), the local player's own
// alert lane, the team box and the radial alert selector. In every other
// mode it hides itself when created and stays inert.
//
// Team logs reach it from the request facade and the team notices: a log
// about a mate goes to that mate's entry (a revive start to the mate's
// countdown), the local player's own alerts to its own lane.
//
// Decided:
// - Shown again (the HUD's team tab), it refills every entry from the team
//   context, so entries cleared for the navigator tab come back current.
// - The local player's own revive start shows in no lane; an assist of the
//   local player plays the assist effect and shows no banner.
#include <memory>
#include <vector>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"

class AllTeamView;
class IngameEventManager;
class ItemToolTip;
class PanelTeamAlert;
class TeamAlertSelector;
class TeamInventory;
namespace Duskwarden::Model {
struct TeamInvenBox;
struct TeamPlayerLog;
} // namespace Duskwarden::Model
namespace pf {
class SceneObject;
} // namespace pf

class PanelAllTeamPlayers : public ComponentInstance<PanelAllTeamPlayers> {
public:
    static constexpr int EntryCount = 3;
    static constexpr const char* TemplateName = "UI/PanelAllTeamPlayers";

    // The view: entries "Entries/Entry_01" to "Entry_03", the own lane
    // "MyTeamAlert", the team box "TeamInventory", "CloseBg", "ItemToolTip",
    // the selector's toggle "Toggle" and wheel "TeamMassgae" (its four
    // directions, "Cancel" and the sender).
    static void BuildTemplate(pf::SceneObject& root);

    PanelAllTeamPlayers();
    ~PanelAllTeamPlayers() override;

    // The view of a team match with its entries built; none outside one,
    // logged with the operation that wanted it, so a team notice that
    // reaches a solo match is dropped with a line.
    static PanelAllTeamPlayers* Built(const char* operation);

    // None outside a team match.
    AllTeamView* GetView() const { return teamView_.get(); }
    // Shows the backdrop that closes the view when `isClosable`.
    void Open(bool isClosable);
    void UpdateTeamInventory(const std::vector<Duskwarden::Model::TeamInvenBox>& items);

    // A log about some team player; one of the local player's own.
    void ShowLog(const Duskwarden::Model::TeamPlayerLog& log);
    void ShowMyLog(const Duskwarden::Model::TeamPlayerLog& log);
    // The local player's lane and every mate entry cleared.
    void ClearLog();

    // The selector toggle's press and release.
    void OnClickDownToggle();
    void OnClickUpToggle();

    PanelTeamAlert* MyTeamAlert() const;
    ::TeamInventory* GetTeamInventory() const;

    void OnEnable() override;

protected:
    void _OnCreate() override;
    void _OnRemove() override;

private:
    void Refill();

    pf::Ref<PanelTeamAlert> myTeamAlert_;
    pf::Ref<::TeamInventory> teamInventory_;
    pf::Ref<pf::SceneObject> closeBg_;
    pf::Ref<ItemToolTip> itemTooltip_;
    pf::Ref<TeamAlertSelector> selector_;
    std::unique_ptr<AllTeamView> teamView_;
    std::shared_ptr<IngameEventManager> hub_;
};
