#pragma once
// The plug-in set-up before the login: makes sure the swear-word filter's
// object exists, then initialises the crash-report service and, when it has
// reported, the social service. The step ends at the first late update after
// both have reported (for services that report at once, the frame of
// _Execute).
#include <functional>
#include <string>

#include "startup/ZuUIS_StepBase.h"

namespace pf {
class SceneObject;
}

class ZuUIS_Step_InitalizePlugin : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::IntializePlugin; }

    bool IsInitDone() const { return _isInitDone; }

    // The scene object named objectName; when there is none, a copy of the
    // built-in template "PluginObject/" + objectName named objectName. The
    // callback gets (true, the found object) or (false, the new copy; none
    // when there is no such template, which is logged).
    static void Bind(const std::string& objectName,
                     const std::function<void(bool found, pf::SceneObject* object)>& callback = {});

    void LateUpdate() override;

protected:
    void _Execute() override;

private:
    bool _isInitDone = false;
};
