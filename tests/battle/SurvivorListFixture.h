#pragma once
// The survivor list in a battle scene: the session (solo, the local player
// Wren), the list built from its template under the main camera, the area
// names of the sample areas, and players for the enemy book.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/panels/Ingame_AliveList.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"

namespace dwtest {

inline constexpr int kHarbor = 1; // the sample area whose name is "Harbor"

struct SurvivorScene {
    // The session must exist; the list is made hidden, as the battle scene does.
    void Build(Ingame& ingame) {
        session = &ingame;
        session->player->fieldCharacter->userNickname = "Wren";
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{"Concept/Map_Name/HARBOR", std::vector<std::string>(16, "Harbor")}});
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_AliveList"), camera);
        list = Ingame_AliveList::inst();
    }
    // A player met `secondsAgo` seconds ago in the harbour (-1: never met).
    Duskwarden::Model::EnemyInfomation Player(const std::string& nick, int secondsAgo = 0, bool dead = false,
                                              int team = 0) const {
        Duskwarden::Model::EnemyInfomation enemy;
        enemy.userNickname = nick;
        enemy.Dead = dead;
        enemy.teamNumber = team;
        enemy.level = 3;
        if (secondsAgo >= 0) {
            enemy.lastEncounteredAt = pf::DateTime::Now().AddSeconds(-secondsAgo);
            enemy.lastEncounteredFieldType = kHarbor;
        }
        return enemy;
    }
    void Know(const std::vector<Duskwarden::Model::EnemyInfomation>& players) const {
        session->game->EnemyUpdated(players);
    }
    // Opens the list and lets its first start run.
    void Open() const {
        list->openPopup();
        pf::Engine::Current()->Step(0.02f);
    }
    AliveListItem& Row(int index) const { return *list->UserListInfo[static_cast<std::size_t>(index)]; }
    bool Shown(int index) const { return Row(index).gameObject()->ActiveSelf(); }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < Ingame_AliveList::MAX_USER_LIST; ++i)
            if (Shown(i)) names.push_back(Row(i).GetNickName());
        return names;
    }

    // The clock the meeting times count from stands still.
    pf::ManualWallClock clock{pf::DateTime(2026, 5, 1, 12, 0, 0)};
    Ingame* session = nullptr;
    Ingame_AliveList* list = nullptr;
};

} // namespace dwtest
