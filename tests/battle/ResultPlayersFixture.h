#pragma once
// The result players list in a battle scene: the session (solo unless a
// test makes a team game), the signed-in player 501 "Wren", the list built
// hidden from its template under the main camera, and status records.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/config/ModelEnums.h"
#include "data/model/FieldCharacter.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"

namespace dwtest {

// The sample item table the development server serves.
inline std::string SampleItemTable() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/item.json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ResultPlayersScene {
    static constexpr std::int64_t kMe = 501;

    // The session must exist. Without a signed-in player one is made with
    // user number kMe.
    void Build(Ingame& ingame) {
        session = &ingame;
        session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
        if (!ZuPlayerInfo::Instance() || !ZuPlayerInfo::Instance()->p_user()) {
            Duskwarden::Model::User user;
            user.userNum = kMe;
            user.nickname = "Wren";
            ZuPlayerInfo::Create().Initialize({}, user);
        }
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_Result_Players"), camera);
        list = Ingame_Result_Players::inst();
    }
    // A team game of the red team (1) whose result the server reported:
    // `winner` 1 or 2, or 3 for a draw.
    TeamGameContext& MakeTeamGame(int winner) const {
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = static_cast<int>(Duskwarden::Model::PlayMode::TEAM);
        team->teamNumber = 1;
        team->SetWinTeamNumber(winner);
        TeamGameContext& made = *team;
        session->game = std::move(team);
        return made;
    }
    static Duskwarden::Model::FieldCharacterStatus Status(const std::string& nick, int rank, std::int64_t userNum = 0,
                                                         int team = 0) {
        Duskwarden::Model::FieldCharacterStatus status;
        status.userNickname = nick;
        status.rank = rank;
        status.userNum = userNum;
        status.teamNumber = team;
        return status;
    }
    ResultPlayerItem& Row(int index) const { return *list->Row(index); }
    bool Shown(int index) const { return Row(index).gameObject()->ActiveSelf(); }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < Ingame_Result_Players::RowCount; ++i)
            if (Shown(i)) names.push_back(Row(i).GetNickName());
        return names;
    }

    Ingame* session = nullptr;
    Ingame_Result_Players* list = nullptr;
};

} // namespace dwtest
