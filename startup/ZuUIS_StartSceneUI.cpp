#include "startup/ZuUIS_StartSceneUI.h"

#include "core/app/ZuNetworkManager.h"
#include "core/ui/ZuUIManager.h"

namespace {

const char* const kFullSteps[] = {"Logo", "VersionCheck", "Download", "Login"};
const char* const kRestoreSteps[] = {"VersionCheck", "Login"};

} // namespace

void ZuUIS_StartSceneUI::Awake() { ZuUIManager::Instance().SetStartSceneUI(this, this); }

void ZuUIS_StartSceneUI::Start() { ZuUIManager::Instance().CreateSceneUI(); }

void ZuUIS_StartSceneUI::GameStart() {
    ++gameStartCount_;
    steps_.clear();
    if (ZuNetworkManager::Instance().isSigninSession)
        for (const char* step : kRestoreSteps) steps_.push_back(step);
    else
        for (const char* step : kFullSteps) steps_.push_back(step);
    RunNextStep();
}

void ZuUIS_StartSceneUI::RunNextStep() {
    if (steps_.empty()) return;
    current_ = steps_.front();
    steps_.pop_front();
}
