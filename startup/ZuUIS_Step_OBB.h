#pragma once
// The store's expansion-file step (in no queue; registered so a build's scene
// can carry it). Through the expansion-file downloader kit
// (pf::kits::Kits::Expansion()):
// - not an Android device, or no expansion folder: logs the error and stops
//   without ending, so the start-up stays at this step;
// - the main expansion file present: EndOBB at once;
// - otherwise the download starts and the file is looked for again once a
//   second (_downTimeCheck, scaled frame time) until it is there: EndOBB.
// EndOBB deletes every file of the expansion folder whose name does not
// contain the application's version code (from the Android package
// manager) in decimal, so files of older versions do not fill the storage,
// then ends the step.
//
// Decided:
// - Without the version code (the Java call fails) EndOBB deletes nothing:
//   every name would count as old, and the file just found would go too.
// - A download that does not start is logged as an error and the step keeps
//   looking for the file: the store may still deliver it.
// - Only regular files are deleted; a file that cannot be deleted is logged
//   and the others are still looked at.
#include <optional>
#include <string>

#include "startup/ZuUIS_StepBase.h"

class ZuUIS_Step_OBB : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::OBB; }

    void Update() override;
    void EndOBB();

    bool p_startOBB() const { return _startOBB; }
    float p_downTimeCheck() const { return _downTimeCheck; }

    // The application's version code from the Android package manager; none
    // when the Java call fails.
    static std::optional<int> AppVersionCode();

protected:
    void _Execute() override;

private:
    float _downTimeCheck = 1.0f; // seconds to the next look for the file
    bool _startOBB = false;      // a download was started
    std::string _folder;         // the expansion folder of this execution
};
