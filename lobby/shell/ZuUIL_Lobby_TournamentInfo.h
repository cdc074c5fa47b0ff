#pragma once
// The home screen's panel while a tournament match is searched: stage and
// league title, the mode's character, title and reward, the player's result
// in the previous stage, and the entrant count and prize total the
// matchmaking server pushes.
//
// - SetData refills everything from the tournament manager (through
//   dw::LobbyEvents); the count and prize stay until the next notice or
//   SetData, which empties them.
// - The previous stage's entry is the summary's first entry of stage - 1; a
//   missing summary or entry, or a ranking outside 1 to 3, leaves the state
//   label empty and the tooltip button without effect.
// - Mode 1's character object is "Texture_Havrel", after the mode's name.
#include <array>
#include <cstdint>
#include <optional>

#include "data/records/TournamentRecords.h"
#include "net/api/TournamentApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class ZuUIL_Lobby_TournamentInfo : public pf::ScriptBehaviour {
public:
    using Mode = Duskwarden::Model::ZuE_TOURNAMENT_MODE;

    static constexpr const char* CHARACTER_OBJECT_NAMES[4] = {"Texture_Havrel", "Texture_Zuzed", "Texture_Mage",
                                                             "Texture_Dovadovu"};

    void SetData(std::int32_t mode);
    void UpdateTournamentInfo(std::int32_t count, std::int64_t totalReward);
    void OnClick_Btn_ToolTip();

    void Clear();
    void SetMode(std::int32_t mode);
    void UpdateTitle();
    void UpdateModeTitle();
    void UpdateModeReward();
    void UpdateUserState();

    Mode p_mode() const { return _mode; }

    // The labels, the four character objects and the tooltip button.
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;

private:
    // The summary's entry of the stage before the current one, while the
    // player takes part; none otherwise.
    static std::optional<Duskwarden::Model::TournamentEntry> PreviousStageEntry();
    static bool IsParticipated();

    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _modeLabel;
    pf::Ref<pf::ui::Label> _rewardLabel;
    std::array<pf::Ref<pf::SceneObject>, 4> _characterObjs;
    pf::Ref<pf::ui::Label> _userStateLabel;
    pf::Ref<pf::SceneObject> _tooltipBtnObj;
    pf::Ref<pf::ui::Label> _participantLabel;
    pf::Ref<pf::ui::Label> _prizeLabel;
    Mode _mode = Mode::None;
};
