#pragma once
// What the popups are to the scenario catalogue.
#include <string>

namespace dw {

class ScenarioRequestFailures {
public:
    virtual ~ScenarioRequestFailures() = default;
    // PopUpControl.CustomSimplePopup with one button, the error title style,
    // "확인" and "취소" and no callbacks: the failure of the task-list refresh
    // of ScenarioInfo::SetClear.
    virtual void ShowRequestFailure(const std::string& title, const std::string& message) = 0;
};

} // namespace dw
