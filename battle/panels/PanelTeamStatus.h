#pragma once
// The team status panel of a team match: a status entry per mate, refreshed
// on every change of the mates' records, and the status sender that keeps
// the mates' own HUDs current. In every other mode it hides itself when
// created and stays inert; it lives as long as the battle scene.
#include <memory>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"

class IngameEventManager;
class TeamViewParent;
namespace pf {
class SceneObject;
} // namespace pf

class PanelTeamStatus : public Ingame_Panel<PanelTeamStatus> {
public:
    static constexpr int EntryCount = 3;

    // "UI/PanelTeamStatus": the panel with its entries "Entries/Entry_01" to
    // "Entry_03" and the sender.
    static void BuildTemplate(pf::SceneObject& root);

    // None outside a team match.
    TeamViewParent* GetView() const { return teamView_.get(); }

    PanelTeamStatus();
    ~PanelTeamStatus() override;

protected:
    void _OnCreate() override;
    void _OnRemove() override;

private:
    std::unique_ptr<TeamViewParent> teamView_;
    std::shared_ptr<IngameEventManager> hub_;
};
