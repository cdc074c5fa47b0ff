/*
 * Writes a league, its points and any running promotion into the lobby button. Awake gathers the
 * child parts, and UpdateLeague then refreshes them from the game tables and player data, either
 * of which may be absent. Placement is handled first and returns early; otherwise the normal texts
 * are written and a promotion then overwrites some of them.
 */
#include "ui/lobbykit/LeagueButton.h"

#include <optional>
#include <string>

#include "core/Hooks.h"
#include "core/app/CoreGameTables.h"
#include "core/app/CorePlayerData.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

namespace {

constexpr int kFirstCarnivoreLeague = 26; // FOX5
constexpr int kDragon1 = 50;

template <class T>
void Find(pf::Ref<T>& part, pf::Transform* root, const char* path) {
    // A part set beforehand wins. A missing child and a child without the component both end as a
    // null part and one log line, so UpdateLeague tests the parts before use.
    if (part) return;
    pf::Transform* found = root->Find(path);
    part = pf::Ref<T>(found ? found->GetComponent<T>() : nullptr);
    if (!part) ZuLogger::LogError(std::string("[LeagueButton] missing ") + path + " under " + root->gameObject()->Name());
}

} // namespace

void LeagueButton::Awake() {
    Find(tableRP, transform(), "Table_RP");
    Find(leaguePromotionRP, transform(), "Table_RP/Label_PromotionRP");
    Find(leagueRP, transform(), "Table_RP/Label_RP");
    Find(leagueIcon, transform(), "LeagueIcon");
    Find(leagueNumber, transform(), "LeagueNumber");
    Find(leagueLabel, transform(), "LeagueLabel");
}

void LeagueButton::UpdateLeague(int league, int point, bool isAssigningLeague) {
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    auto* playerData = dw::RoleOf<dw::CorePlayerData>();
    auto shown = [&](int of) { return gameTables ? gameTables->ShownLeague(of) : std::nullopt; };

    // Hidden up front because the promotion branch alone shows it again; without this, placement
    // or an ended promotion would keep the old text.
    if (leaguePromotionRP) leaguePromotionRP->gameObject()->SetActive(false);
    const std::optional<dw::LeagueShown> data = shown(league);
    // Logged without returning: the normal path goes on with empty texts and sprite names. In
    // placement the league argument matters for nothing but this check.
    if (!data) ZuLogger::LogError("[LeagueButton.UpdateLeague] no league data of " + std::to_string(league));
    if (leagueNumber) leagueNumber->gameObject()->SetActive(!isAssigningLeague);

    if (isAssigningLeague) {
        // Placement borrows the icon of league 0, whatever league was passed in.
        const std::optional<dw::LeagueShown> none = shown(0);
        if (leagueIcon) leagueIcon->SetSpriteName(none ? none->iconName : std::string());
        if (leagueLabel) leagueLabel->SetText(LocalizationDB::Dynamic("배치중"));
        const int played = playerData ? playerData->CarnivorePlacementGames() : 0;
        // With 3 games played the text shows 7; without player data it shows the full 10.
        if (leagueRP) leagueRP->SetText(LocalizationDB::StringFormat("{0}판 남음", PlacementGames - played));
        if (tableRP) tableRP->Reposition();
        return;
    }

    if (leagueIcon) leagueIcon->SetSpriteName(data ? data->iconName : std::string());
    if (leagueNumber) leagueNumber->SetSpriteName(data ? data->levelMarkSprite : std::string());
    if (leagueLabel) leagueLabel->SetText(data ? data->name : std::string());

    const std::optional<int> own = playerData ? playerData->PlayerLeague() : std::nullopt;
    // Decided by the player's own league, not by the league argument. An unknown own league counts
    // as not carnivore and reads "XP".
    const bool carnivore = own && *own >= kFirstCarnivoreLeague;
    auto points = [&](int value) { return pf::Format(carnivore ? "RP : {0}" : "XP : {0}", value); };
    // Without the tables the server's point is shown unconverted.
    if (leagueRP) leagueRP->SetText(points(gameTables ? gameTables->LeaguePointFromServer(carnivore, point) : point));

    const std::optional<dw::LeaguePromotionShown> promotion = playerData ? playerData->LeaguePromotion() : std::nullopt;
    if (promotion) {
        if (leaguePromotionRP) leaguePromotionRP->gameObject()->SetActive(true);
        // Replaces the league name and points written above, so this block has to stay after them.
        // The icon and level mark remain those of the league.
        if (leagueLabel) leagueLabel->SetText(LocalizationDB::Dynamic("Promotion_System_01"));
        // Gained points are counted from the promotion's start: no conversion.
        if (leagueRP) leagueRP->SetText(points(promotion->totalGainedPoint));
        if (leaguePromotionRP) {
            // This compares the league argument: 50 gives "MAX", while any other league with 300
            // points needed ends in " : 300RP".
            leaguePromotionRP->SetText(league == kDragon1
                                           ? std::string("MAX")
                                           : pf::Format("{0} : {1}RP",
                                                        LocalizationDB::Dynamic("Promotion_Carnovire_Quest_RP"),
                                                        promotion->nextLeagueNeedPoint));
        }
    }
    // Comes last, after the texts and the promotion row's visibility have settled, so the table
    // lays out their final state.
    if (tableRP) tableRP->Reposition();
}
