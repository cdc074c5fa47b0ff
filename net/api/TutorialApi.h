#pragma once
// The player's progress in the scripted tutorials and the tutorial battles'
// start and clear. The list's reply record belongs to the tutorial table
// (TutorialDB::Tutorial_List, data), which the lobby fills; the start and
// clear replies are this service's own.
#include <cstdint>
#include <memory>
#include <optional>

#include "data/records/BattleOptionParam.h"
#include "data/records/IngameServerInfo.h"
#include "data/records/UserTutorial.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class TutorialApi {
public:
    TutorialApi() = delete;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // The reply of a tutorial's start: the player's entry for it and, for a
    // battle start, the battle server to connect to.
    struct Tutorial_Start {
        std::optional<UserTutorial> userTutorial;
        std::optional<Duskwarden::Model::IngameServerInfo> ingameServerInfo;
    };
    // The reply of a tutorial's clear: whether the clear gave its reward.
    struct Tutorial_Clear {
        bool reward = false;
    };

    // GET "/tutorial/list": TutorialDB::Tutorial_List.
    static RequestPtr TutorialList();
    // GET "/tutorial/start/{tutorialNum}": Tutorial_Start.
    static RequestPtr TutorialStart(int tutorialNum);
    // POST "/tutorial/startBattle/{tutorialNum}", the options as the JSON
    // body: Tutorial_Start.
    static RequestPtr TutorialStartBattle(int tutorialNum, const Duskwarden::Model::BattleOptionParam& option);
    // GET "/tutorial/clear/{tutorialNum}": Tutorial_Clear. The server refuses
    // a clear of a tutorial the player never started with
    // TUTORIAL_IS_NOT_STARTED, any request naming no tutorial with
    // TUTORIAL_NOT_EXIST (ErrorType).
    static RequestPtr TutorialClear(int tutorialNum);
};
PF_JSON_FIELDS(TutorialApi::Tutorial_Start, PF_JSON_KEY(userTutorial, "userTutorial"),
               PF_JSON_KEY(ingameServerInfo, "ingameServerInfo"));
PF_JSON_FIELDS(TutorialApi::Tutorial_Clear, PF_JSON_KEY(reward, "reward"));
