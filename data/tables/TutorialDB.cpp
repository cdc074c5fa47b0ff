/*
 * Answers for tutorial rewards and the player's progress by scanning two optional lists, where an
 * absent list gives the same answer as one without a match.
 */
#include "data/tables/TutorialDB.h"

#include "core/log/ZuLogger.h"

void TutorialDB::Set_UserTutorial(const Tutorial_List* tutorial_List) {
    if (!tutorial_List) {
        ZuLogger::Log("Tutorial_List is null.");
        return;
    }
    // Copies the whole list over the old one: a reply without a list clears the progress, and
    // pointers from Find_UserTutorial must not be kept across this call.
    lstUserTutorial_ = tutorial_List->userTutorialList;
}

const UserTutorial* TutorialDB::Find_UserTutorial(std::int32_t tutorialNum) const {
    if (!lstUserTutorial_) return nullptr;
    for (const UserTutorial& entry : *lstUserTutorial_)
        if (entry.tutorialNum == tutorialNum) return &entry;
    return nullptr;
}

const TutorialTransmit* TutorialDB::Find_TutorialReward(std::int32_t tutorialNum) const {
    if (!_lstReward_) return nullptr;
    for (const TutorialTransmit& row : *_lstReward_)
        if (row.tutorialNum == tutorialNum) return &row;
    return nullptr;
}

bool TutorialDB::IsClearTutorial(std::int32_t type) const {
    if (type == 0) return false;
    const UserTutorial* entry = Find_UserTutorial(type);
    return entry && entry->cleared;
}
