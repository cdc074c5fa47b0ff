/*
 * Builds the rows of a game mode's explanation and stacks them in the tooltip. SetSummary hides
 * the old rows, turns mode, league and trial state into a list of entries, and passes it to
 * SortEntries. That method pairs entries with the row components by index, places them downward
 * and sizes the background from the summed heights. Awake must have collected the rows first, or
 * there is nothing to fill.
 */
#include "ui/lobbykit/LobbyGameModeTooltip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hooks.h"
#include "core/app/CoreLobby.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Sprite.h"

namespace {

using Type = LobbyGameModeTootipEntry::SummaryEntryType;
constexpr int kTooltipFirstCarnivoreLeague = 26; // FOX5

} // namespace

std::vector<int> LobbyGameModeTooltip::GetDifficulty(int league) {
    // The checks run upward, so each needs just its upper bound: league 8 fails the first two and
    // gives {2, 3}. Zero and negative values fall into the first case. Two results come with the
    // higher one second, which the reward row relies on.
    if (league < 3) return {1};
    if (league <= 5) return {2};
    if (league <= 10) return {2, 3};
    if (league <= 20) return {3, 4};
    if (league <= 25) return {4, 5};
    return {5};
}

std::string LobbyGameModeTooltip::GetDifficultyName(int normalMatchingMode) {
    switch (normalMatchingMode) {
    // Modes 1 and 2 share one name, so they differ on screen by their descriptions.
    case 1:
    case 2: return LocalizationDB::Dynamic("입문");
    case 3: return LocalizationDB::Dynamic("초보");
    case 4: return LocalizationDB::Dynamic("견습");
    case 5: return LocalizationDB::Dynamic("숙련");
    default: return {};
    }
}

void LobbyGameModeTooltip::Awake() {
    if (!transSummaries) {
        if (pf::Transform* holder = transform()->Find("Summaries")) transSummaries = pf::Ref<pf::Transform>(holder);
    }
    if (!background) {
        if (pf::Transform* back = transform()->Find("Background"))
            background = pf::Ref<pf::ui::Sprite>(back->GetComponent<pf::ui::Sprite>());
    }
    // Needs the holder found above. The order in which the rows are collected is the order in
    // which they are filled.
    if (summaries.empty() && transSummaries) {
        for (LobbyGameModeTootipEntry* row :
             transSummaries->gameObject()->GetComponentsInChildren<LobbyGameModeTootipEntry>(true))
            summaries.emplace_back(row);
    }
    if (summaries.empty()) ZuLogger::LogError("[SetSummary] does not exist summaries");
}

void LobbyGameModeTooltip::Init() {
    for (const auto& row : summaries)
        if (row) row->gameObject()->SetActive(false);
}

void LobbyGameModeTooltip::SetSummary(Duskwarden::Model::PlayMode mode, int league, bool isFreeTrial) {
    using Duskwarden::Model::PlayMode;
    // Rows beyond the new entry count would otherwise keep showing the previous summary.
    Init();
    std::vector<SummaryEntry> entries;
    if (mode == PlayMode::NORMAL) {
        const std::vector<int> difficulties = GetDifficulty(league);
        if (difficulties.empty()) {
            ZuLogger::LogError("[SetSummary] does not exist difficulties");
            return;
        }
        auto* lobby = dw::RoleOf<dw::CoreLobby>();
        for (const int difficulty : difficulties) {
            // Without the lobby the row still appears, with its name and empty descriptions.
            entries.push_back({Type::Mode,
                               pf::Format("{0}: {1}", GetDifficultyName(difficulty),
                                          lobby ? lobby->NormalModeDesc(difficulty) : std::string()),
                               lobby ? lobby->NormalLeagueDesc(difficulty) : std::string(), Entry_Margin_Y});
        }
        // The size check also guards difficulties[1], the higher of the two. League 8 names mode 3
        // here; with a free trial it comes to four entries: two modes, the reward and the note.
        if (league < kTooltipFirstCarnivoreLeague && difficulties.size() == 2) {
            entries.push_back({Type::Reward,
                               LocalizationDB::StringFormat(
                                   "{0} 입장시\\n금화 [{1}]50%[-] 추가 지급\\n경험치 [{1}]30%[-] 추가 지급",
                                   GetDifficultyName(difficulties[1]), "eb3d3e"),
                               "", Entry_Margin_Y});
        }
        if (isFreeTrial) {
            entries.push_back(
                {Type::Noraml, LocalizationDB::Dynamic("무료 체험 캐릭터는\\n최고등급으로 출전됩니다."), "", Entry_Margin_Y});
        }
    } else if (mode == PlayMode::TOURNURMENT) {
        entries.push_back({Type::Mode, LocalizationDB::Dynamic("TOURNAMENT_TOOLTIP_03"), "", Entry_Margin_Y});
    }
    // Any other mode arrives here with an empty list, which is logged and leaves the rows hidden.
    SortEntries(entries);
}

// The entries keep the order given. An empty list returns before the background is resized.
void LobbyGameModeTooltip::SortEntries(const std::vector<SummaryEntry>& entries) {
    if (entries.empty()) {
        ZuLogger::LogError("[SortEntries] does not exist entries");
        return;
    }
    const std::size_t n = std::min(entries.size(), summaries.size());
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        LobbyGameModeTootipEntry* row = summaries[i].Get();
        const SummaryEntry& entry = entries[i];
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // Positions go downward as negative values. With margins of 25 and heights of 40 and 60,
        // the rows sit at -25 and -90 and the sum ends at -150.
        row->SetPosition(sum - entry.topMarginY);
        const float height = row->SetText(entry.entryType, entry.mainText, entry.subText);
        sum -= entry.topMarginY + height;
    }
    // The sum is negative, hence fabs; the extra margin leaves room below the last row, so -150
    // gives a height of 175. The width is unchanged.
    if (background)
        background->SetDimensions(background->Width(), static_cast<int>(std::fabs(sum)) + static_cast<int>(Entry_Margin_Y));
    if (transSummaries) {
        pf::Vector3 at = transSummaries->LocalPosition();
        // Raises the holder by one margin, against the -25 at which the first row starts.
        at.y = Entry_Margin_Y;
        transSummaries->SetLocalPosition(at);
    }
}
