#pragma once
// The bundle download step: the resource manager builds its resource list,
// which runs the bundle download (ZuResourceDownloadManager); while it runs
// the download's progress, progress text and download text go to the start
// screen's progress bar and its two labels. The step ends when the list is
// complete.
//
// - _Execute: the analytics event StartUnpacking, the state text "Doing down
//   resources.", SetResourceList with Finish as its end, then SetUIEvent.
// - SetUIEvent subscribes the three handlers when the download manager
//   exists; Finish takes them off again and ends the step.
//
// Decided: the handlers are held by their subscription tokens, so Finish
// removes exactly these three; and a list that completes at once (the
// registry filled earlier in the run) subscribes nothing that stays behind.
#include <string>

#include "platform/lib/Event.h"
#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_ResourceDown : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::ResourceDown; }

    void SetUIEvent();
    void Finish();
    void OnChangeProgress(float value);
    void OnChangeProgressMessage(const std::string& message);
    void OnChangeDownloadMessage(const std::string& message);
    // The download outlives the start scene: a step destroyed while it runs
    // takes its handlers off.
    void OnDestroy() override;

protected:
    void _Execute() override;

private:
    void Unsubscribe();
    bool finished_ = false;
    pf::EventToken progress_;
    pf::EventToken progressMessage_;
    pf::EventToken downloadMessage_;
};
