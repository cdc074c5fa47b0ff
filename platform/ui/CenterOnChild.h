#pragma once
// Centres a scroll view on one child of this object: after a drag ends the
// child nearest the panel's centre (or the next one, when the drag since the
// press went further than nextPageThreshold in that direction) is sprung to
// the centre with springStrength. onCenter is told the child chosen;
// onFinished runs when the spring lands.
#include <functional>

#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Transform;
}

namespace pf::ui {

class ScrollView;

class CenterOnChild : public ScriptBehaviour {
public:
    CenterOnChild() = default;
    CenterOnChild(const CenterOnChild& other);

    float springStrength = 8.f;
    float nextPageThreshold = 0.f;
    std::function<void()> onFinished;
    std::function<void(SceneObject*)> onCenter;

    SceneObject* CenteredObject() const { return centered_.Get(); }
    ScrollView* GetScrollView() const { return scroll_.Get(); }

    virtual void Recenter();
    void CenterOn(Transform* target);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> CloneComponent() const override;

protected:
    bool FindScrollView();
    void OnDragFinished();
    void CenterOn(Transform* target, bool fromDrag);

    Ref<ScrollView> scroll_;
    Ref<SceneObject> centered_;
    std::function<void()> previousDragFinished_;
    bool hooked_ = false;
};

} // namespace pf::ui
