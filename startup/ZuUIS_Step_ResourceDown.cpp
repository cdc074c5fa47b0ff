/*
 * Starts the resource list and mirrors the download's progress on the start screen until the list
 * reports completion. The completion callback may run inside SetResourceList or much later, and
 * finished_ tells _Execute which of the two happened. Finish and OnDestroy both go through
 * Unsubscribe, so the handlers never outlast the step.
 */
#include "startup/ZuUIS_Step_ResourceDown.h"

#include "data/player/ZuPluginLogManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/ZuResourceDownloadManager.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuUIS_StartSceneUI.h"

void ZuUIS_Step_ResourceDown::_Execute() {
    ZuPluginLogManager::Instance().TrackEvent_NewUser(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::StartUnpacking);
    SetStateUI("Doing down resources.");
    // Must come before SetResourceList: cleared afterwards, it would wipe out a Finish that had
    // already run inside the call.
    finished_ = false;
    pf::Ref<ZuUIS_Step_ResourceDown> self(this);
    ZuResourceManager::Instance().SetResourceList([self] {
        if (auto* step = self.Get()) step->Finish();
    });
    if (!finished_) SetUIEvent();
}

void ZuUIS_Step_ResourceDown::SetUIEvent() {
    ZuResourceDownloadManager* manager = ZuResourceDownloadManager::Instance();
    // Without a manager only the progress display is lost; the step still ends through Finish.
    if (!manager) return;
    // The handlers capture the bare this, which is why they have to be removed before the step is
    // destroyed.
    progress_ = manager->changeProgress.Add([this](float value) { OnChangeProgress(value); });
    progressMessage_ =
        manager->changeProgressMessage.Add([this](const std::string& message) { OnChangeProgressMessage(message); });
    downloadMessage_ =
        manager->changeDownloadMessage.Add([this](const std::string& message) { OnChangeDownloadMessage(message); });
}

void ZuUIS_Step_ResourceDown::Finish() {
    finished_ = true;
    Unsubscribe();
    End();
}

void ZuUIS_Step_ResourceDown::OnDestroy() { Unsubscribe(); }

void ZuUIS_Step_ResourceDown::Unsubscribe() {
    if (ZuResourceDownloadManager* manager = ZuResourceDownloadManager::Instance()) {
        manager->changeProgress.Remove(progress_);
        manager->changeProgressMessage.Remove(progressMessage_);
        manager->changeDownloadMessage.Remove(downloadMessage_);
    }
    // Emptied because OnDestroy comes here again after Finish and must not pass the old tokens a
    // second time.
    progress_ = progressMessage_ = downloadMessage_ = {};
}

// A value that arrives while the screen or its bar is missing is dropped.
void ZuUIS_Step_ResourceDown::OnChangeProgress(float value) {
    if (auto* scene = p_scene())
        if (auto* bar = scene->p_pro()) bar->SetValue(value);
}

void ZuUIS_Step_ResourceDown::OnChangeProgressMessage(const std::string& message) {
    if (auto* scene = p_scene())
        if (auto* label = scene->p_lblProgess()) label->SetText(message);
}

void ZuUIS_Step_ResourceDown::OnChangeDownloadMessage(const std::string& message) {
    if (auto* scene = p_scene())
        if (auto* label = scene->p_lblDownMessage()) label->SetText(message);
}
