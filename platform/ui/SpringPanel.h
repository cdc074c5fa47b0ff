#pragma once
// Springs a panel's object to a target local position, moving the clip
// offset the opposite way (the content of a scroll view appears to move).
// Each frame the position moves towards the target by a fraction set by the
// strength (frame-rate independent); once the squared distance is below 0.01
// it lands on the target, disables itself and
// calls onFinished once.
#include <functional>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
}

namespace pf::ui {

class SpringPanel : public ScriptBehaviour {
public:
    SpringPanel() = default;
    SpringPanel(const SpringPanel& other);

    Vector3 target{};
    float strength = 10.f;
    bool ignoreTimeScale = false;
    std::function<void()> onFinished;

    // Adds (or reuses) the spring on `go`, sets target and strength and
    // enables it. onFinished is cleared.
    static SpringPanel* Begin(SceneObject* go, Vector3 pos, float strength);
    static void Stop(SceneObject* go);

    void Update() override;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    virtual void AdvanceTowardsPosition();
};

} // namespace pf::ui
