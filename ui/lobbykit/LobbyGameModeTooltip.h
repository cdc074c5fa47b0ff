#pragma once
// The explanation of a game mode shown before matching: for the normal mode
// the difficulties the player's league meets (with the extra-reward row when
// a herbivore league meets two) and the free-trial note, for the tournament
// its one row. The rows stack downward from the top with a margin of 25,
// and the background grows to hold them.
//
// - The rows are the LobbyGameModeTootipEntry components under the child
//   "Summaries" (the row holder) unless set on the template; the background
//   is the sprite of the child "Background".
// - More contents than rows: the surplus is not shown.
// - Difficulty names are the texts of "입문", "초보", "견습", "숙련"; their
//   mode and league descriptions come from the lobby
//   (dw::CoreLobby::NormalModeDesc, NormalLeagueDesc).
#include <vector>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/lobbykit/LobbyGameModeTootipEntry.h"

namespace pf {
class Transform;
}
namespace pf::ui {
class Sprite;
}

class LobbyGameModeTooltip : public pf::ScriptBehaviour {
public:
    using SummaryEntry = LobbyGameModeTootipEntry::SummaryEntry;
    using SummaryEntryType = LobbyGameModeTootipEntry::SummaryEntryType;
    static constexpr float Entry_Margin_Y = 25.0f;

    // NormalMatchingMode by value (Normal1 1 .. Normal5 5).
    // League below 3: Normal1; 3-5 Normal2; 6-10 Normal2 and Normal3;
    // 11-20 Normal3 and Normal4; 21-25 Normal4 and Normal5; above 25 Normal5.
    static std::vector<int> GetDifficulty(int league);
    // NormalMatchingModeExt.GetName: the localized name, empty for other values.
    static std::string GetDifficultyName(int normalMatchingMode);

    void Init();
    // league: a League value (MOUSE5 1 .. DRAGON1 50).
    void SetSummary(Duskwarden::Model::PlayMode mode, int league, bool isFreeTrial);
    void SortEntries(const std::vector<SummaryEntry>& entries);

    void Awake() override;

    std::vector<pf::Ref<LobbyGameModeTootipEntry>> summaries;
    pf::Ref<pf::ui::Sprite> background;
    pf::Ref<pf::Transform> transSummaries;
};
