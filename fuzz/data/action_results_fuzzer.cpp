// The battle server's action replies, notifications, room replies and the
// full battle state from arbitrary text: the first byte picks a record, the
// rest is its JSON. A decode either gives the record or raises a
// pf::Exception (malformed text, a wrong shape or kind); a record that
// decodes answers every rule asked of it (the local player's exchanges and
// who struck first, area names, search texts, the chat flag, the room mode)
// without crashing, whatever numbers it carries.
#include "data/model/ActionResults.h"
#include "data/model/BattleNotifications.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace Duskwarden::Model;

namespace {

// A battle whose local player is "Fox"; the second bit of the selector says
// whether the battle socket exists.
void SetBattle(bool socket) {
    auto& hooks = dwtest::BattleSession();
    hooks.myNickname = [] { return std::string("Fox"); };
    hooks.currentFieldType = [] { return 2; };
    hooks.battleSocketLatency = [socket]() -> std::optional<float> {
        if (!socket) return std::nullopt;
        return 0.1f;
    };
}

void AskAction(const ActionResult& result) {
    (void)result.skillData();
    (void)result.myFightResult();
    (void)result.enemyFightResult();
    (void)result.enemyCast();
    (void)result.MyFirstAttck();
    (void)result.EnemyFirstAttck();
}

void Run(std::uint8_t selector, std::string_view json) {
    SetBattle((selector & 0x80) != 0);
    switch (selector % 8) {
    case 0: AskAction(pf::FromJson<ActionResult>(json)); break;
    case 1: {
        const auto result = pf::FromJson<UseFieldSkillResult>(json);
        AskAction(result);
        (void)result.activeFieldName();
        break;
    }
    case 2: {
        const auto result = pf::FromJson<SearchResult>(json);
        AskAction(result);
        (void)BattleSearchResultTypeExtension::GetObserverLog(result.searchResultType);
        (void)BattleSearchResultTypeExtension::GetTeamDesc(result.searchResultType, result.enemyNickname, result.exp);
        break;
    }
    case 3: {
        const auto rest = pf::FromJson<RestResult>(json);
        const auto type = static_cast<CastingType>(rest.restType);
        (void)CastingTypeExtension::GetTitle(type);
        (void)CastingTypeExtension::GetIconSprite(type);
        (void)CastingTypeExtension::GetBarColor(type);
        (void)BattleSearchResultTypeExtension::FindType(rest.targetName);
        break;
    }
    case 4: {
        auto info = pf::FromJson<MyInfoData>(json);
        info.SetChatRestricted(!info.GetChatRestricted());
        (void)pf::ToJson(info);
        break;
    }
    case 5: {
        const auto noti = pf::FromJson<FieldStatusNoti>(json);
        (void)noti.fieldType;
        const auto revive = pf::FromJson<ReviveTeamPlayerNoti>(json);
        (void)revive.revivePlayer();
        (void)pf::FromJson<DamagedTeamPlayerNoti>(json).damagedTeamPlayer();
        break;
    }
    case 6: {
        const auto room = pf::FromJson<JoinMatchedRoomResult>(json);
        (void)ReadyRoomTypeExtension::ConvertPlayMode(room.GetBattleMode());
        (void)ReadyRoomTypeExtension::ConvertPlayMode(room.myTeamNumber);
        (void)ReadyRoomTypeExtension::ConvertTypeWord<RoomMode>(room.battleMode);
        break;
    }
    default: {
        const auto update = pf::FromJson<UpdateTeamSearchResultNoti>(json);
        (void)BattleSearchResultTypeExtension::GetTeamDesc(update.searchResultType, update.optionString,
                                                           update.optionInteger);
        (void)pf::FromJson<ReadyStatusResult>(json);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    try {
        Run(data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const pf::Exception&) {
        // refused: the connection logs the message and hands the handler no record
    }
    return 0;
}
