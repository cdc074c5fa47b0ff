/*
 * Starts a batch of tasks and counts their reports down to a single completion. Execute hands
 * every task the same callback, OnReport folds each result into one overall flag, and Complete
 * runs the caller's callbacks before it undoes what Execute switched. The two helpers skip their
 * call when there is no server player or loading overlay.
 */
#include "core/app/OvikAsync.h"

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"

namespace {

void SetRetryDialog(bool on) {
    if (auto* server = dw::RoleOf<dw::CoreServer>()) server->SetApiRetry(on);
}

void ShowLoading(bool show) {
    if (dw::ILoadingOverlay* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(show, show ? OvikAsync::kLoadingCloseTime : 0.0f);
}

} // namespace

std::shared_ptr<OvikAsync> OvikAsync::Parallel(std::vector<AsyncTask> tasks) {
    return std::shared_ptr<OvikAsync>(new OvikAsync(AsyncType::Parallel, std::move(tasks)));
}

OvikAsync& OvikAsync::OnSuccess(Callback callback) {
    successCallback = std::move(callback);
    return *this;
}

OvikAsync& OvikAsync::OnFail(Callback callback) {
    failCallback = std::move(callback);
    return *this;
}

void OvikAsync::Execute(Callbcak_Bool finished) {
    SetRetryDialog(false);
    ShowLoading(true);
    if (asyncType != AsyncType::Parallel) return;
    finishedCallback = std::move(finished);
    overall_ = true;
    if (taskList.empty()) {
        outstanding_ = 0;
        Complete();
        return;
    }
    // Taken out first: the tasks go with this call, not with the batch.
    const std::vector<AsyncTask> tasks = std::move(taskList);
    taskList.clear();
    // Set before the first task is called, since a task may report at once: with two tasks the
    // count goes 2, 1, 0, and only 0 completes the batch.
    outstanding_ = static_cast<int>(tasks.size());
    // The captured shared pointer keeps the batch alive for as long as a task holds a copy of this
    // callback.
    const Callbcak_Bool onComplete = [self = shared_from_this()](bool result) { self->OnReport(result); };
    for (const AsyncTask& task : tasks) {
        if (task) task(onComplete);
        else onComplete(false);
    }
}

void OvikAsync::OnReport(bool result) {
    // One false report settles the result; later true reports cannot raise it again.
    overall_ = overall_ && result;
    --outstanding_;
    if (outstanding_ == 0) {
        Complete();
    } else if (outstanding_ < 0) {
        ZuLogger::LogError("[OvikAsync] 누군가 한 번 불러야하는 콜백을 여러번 호출하고 있음.");
    }
}

void OvikAsync::Complete() {
    if (overall_) {
        if (successCallback) successCallback();
    } else if (failCallback) {
        failCallback();
    }
    if (finishedCallback) finishedCallback(overall_);
    SetRetryDialog(true);
    ShowLoading(false);
}
