#pragma once
// Springs any transform to a target position (local, or world with
// worldSpace), landing on it once the squared distance is below 0.01,
// disabling itself and calling onFinished
// once. ignoreTimeScale uses the unscaled frame time (grids use that).
#include <functional>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
}

namespace pf::ui {

class SpringPosition : public ScriptBehaviour {
public:
    SpringPosition() = default;
    SpringPosition(const SpringPosition& other);

    Vector3 target{};
    float strength = 10.f;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    // When it finishes, the nearest scroll view above it re-measures its bars.
    bool updateScrollView = false;
    std::function<void(SpringPosition&)> onFinished;

    // Adds (or reuses) the spring on `go` towards a local position. onFinished
    // is cleared; worldSpace is reset to false.
    static SpringPosition* Begin(SceneObject* go, Vector3 pos, float strength);
    static void Stop(SceneObject* go);

    void Start() override;
    void Update() override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    void Finish();
};

} // namespace pf::ui
