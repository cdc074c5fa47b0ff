#pragma once
// A rotating tip by the player's league: drawn each time the component is
// enabled and again once 30 s of game time have passed since the last one.
// Tips are the texts "Tiptype/<group>/<n>" with the title
// "Tiptype/Title/<group>/<n>" after "Tip, ": Mouse/ (leagues below 6, 9
// tips), Rabbit/ (6-10, 13), Herbivorous/ (11-25, 54), Carnivorous/ (26 and
// above, 105).
//
// Decided: n is drawn from 1 to the group's count, both included, so the
// last tip of each group is shown too. Before sign-in (no league) the
// first group is used.
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class LobbyUserGameTip : public pf::ScriptBehaviour {
public:
    static constexpr std::string_view titlePath = "Tiptype/Title/";
    static constexpr std::string_view contentPath = "Tiptype/";
    static constexpr std::string_view tip = "Tip, ";
    static constexpr float coolTime = 30.0f;
    static constexpr int mouseCount = 9;
    static constexpr int rabbitCount = 13;
    static constexpr int herbivorousCount = 54;
    static constexpr int carnivorousCount = 105;

    void UpdateTip();
    static std::string MakePath(std::string_view pathType, std::string_view currentLeague, int index);

    // The number of the tip shown last (0 before the first).
    int p_index() const { return _index; }
    float Timer = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    pf::Ref<pf::ui::Label> labelTitle;
    pf::Ref<pf::ui::Label> labelContent;

private:
    int _index = 0;
};
