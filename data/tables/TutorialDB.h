#pragma once
// The rewards of the scripted tutorials (the game-data table "tutorial",
// GameDB::tutorial) and the signed-in player's tutorial progress, which the
// lobby stores into the same object from the reply of "/tutorial/list". A
// later load of the tables replaces the object, and with it the progress,
// until the lobby stores it again.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/UserTutorial.h"
#include "platform/lib/Json.h"

// One row of the table: what finishing a tutorial gives.
struct TutorialTransmit {
    std::int32_t code = 0;
    std::int32_t tutorialNum = 0;
    std::vector<Duskwarden::Model::Goods> goods;
};
PF_JSON_FIELDS(TutorialTransmit, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(tutorialNum, "ttn"), PF_JSON_KEY(goods, "gds"));

class TutorialDB {
public:
    struct Model {
        std::optional<std::vector<TutorialTransmit>> tutorial;
    };
    // The reply of the tutorial service's list request.
    struct Tutorial_List {
        std::optional<std::vector<UserTutorial>> userTutorialList;
    };

    // No rewards, no progress.
    TutorialDB() : _lstReward_(std::vector<TutorialTransmit>{}) {}
    explicit TutorialDB(Model model) : _lstReward_(std::move(model.tutorial)) {}

    // The progress becomes the reply's list. Without a reply: logs
    // "Tutorial_List is null." and keeps the progress held.
    void Set_UserTutorial(const Tutorial_List* tutorial_List);
    // The first entry of that tutorial; none before the progress is stored.
    const UserTutorial* Find_UserTutorial(std::int32_t tutorialNum) const;
    // The first row of that tutorial; none for a table without rows.
    const TutorialTransmit* Find_TutorialReward(std::int32_t tutorialNum) const;
    // False for 0 and for a tutorial without an entry; else its cleared flag.
    bool IsClearTutorial(std::int32_t type) const;

    // None until the lobby stores the progress.
    const std::optional<std::vector<UserTutorial>>& lstUserTutorial() const { return lstUserTutorial_; }
    const std::optional<std::vector<TutorialTransmit>>& _lstReward() const { return _lstReward_; }

private:
    std::optional<std::vector<UserTutorial>> lstUserTutorial_;
    std::optional<std::vector<TutorialTransmit>> _lstReward_;
};
PF_JSON_FIELDS(TutorialDB::Model, tutorial);
PF_JSON_FIELDS(TutorialDB::Tutorial_List, userTutorialList);
