#pragma once
// A batch of asynchronous tasks run side by side under the loading screen,
// with one call back when every task has reported:
//
//   OvikAsync::Parallel({taskA, taskB})->OnSuccess(a).OnFail(b).Execute(done);
//
// Each task receives one completion callback and reports once, with true for
// success: at once, or later from a request's callback (main thread). The
// batch keeps itself alive until its last report has been handled.
//
// Execute turns off the retry dialog of failed HTTP requests
// (ApiErrorHandler.IsReTry, through the core's hook) and shows the global
// loading screen with a 10 s self-close; then it calls every task in order.
// When the last report arrives: the success callback when every report was
// true, else the fail callback; then the finished callback with the overall
// result; then the retry dialog goes back on and the loading screen hides.
// A report beyond the tasks' count logs an error and calls nothing.
// A task that never reports leaves the batch pending: no callback runs and
// the retry dialog stays off until a later batch completes.
//
// Decided:
// - An empty batch completes at once with true (success and finished
//   callbacks, retry dialog back on, loading screen hidden). Left pending it
//   would switch the retry dialog off for the rest of the run.
// - An empty task function counts as a task that reported false, so the
//   batch still completes (it would otherwise throw midway through the start).
// - The batch lets go of its tasks once it has called them all, so a task
//   that keeps its completion callback cannot hold the batch in a cycle.
#include <functional>
#include <memory>
#include <vector>

#include "core/app/Callbacks.h"
#include "platform/lib/EnumTable.h"

class OvikAsync : public std::enable_shared_from_this<OvikAsync> {
public:
    PF_ENUM_IN_CLASS(AsyncType, int, (Parallel, 0));
    using AsyncTask = std::function<void(Callbcak_Bool onComplete)>;

    static constexpr float kLoadingCloseTime = 10.0f;

    static std::shared_ptr<OvikAsync> Parallel(std::vector<AsyncTask> tasks);

    OvikAsync& OnSuccess(Callback callback);
    OvikAsync& OnFail(Callback callback);
    // The callback may be empty.
    void Execute(Callbcak_Bool finishedCallback = {});

    AsyncType p_asyncType() const { return asyncType; }

private:
    OvikAsync(AsyncType type, std::vector<AsyncTask> tasks) : taskList(std::move(tasks)), asyncType(type) {}
    void OnReport(bool result);
    void Complete();

    std::vector<AsyncTask> taskList;
    AsyncType asyncType = AsyncType::Parallel;
    Callback successCallback;
    Callback failCallback;
    Callbcak_Bool finishedCallback;
    int outstanding_ = 0;
    bool overall_ = true;
};
