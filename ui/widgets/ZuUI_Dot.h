#pragma once
// One page-indicator dot; its child "Sprite_Selected" is the selected marker.
#include "platform/engine/ScriptBehaviour.h"

class ZuUI_Dot : public pf::ScriptBehaviour {
public:
    ZuUI_Dot() = default;
    ZuUI_Dot(const ZuUI_Dot& other) : pf::ScriptBehaviour(other) {}

    // Shows or hides the dot's object.
    void SetActive(bool isActive);
    // Shows or hides the selected marker (nothing without one).
    void Select(bool isSelect);

    void Awake() override;
    std::unique_ptr<pf::Component> CloneComponent() const override;

private:
    pf::Ref<pf::SceneObject> _selectedObj;
};
