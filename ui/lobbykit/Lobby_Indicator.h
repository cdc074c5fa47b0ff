#pragma once
// The guide arrow that walks a new player through a fixed list of buttons:
// the arrow stands over the first guided button; a click on it moves the
// arrow to the next one, past the last the guide ends. A click on any other
// studio button ends the guide too. Ending marks the player as an old user
// and hides the guide for good.
//
// The buttons are found at paths below the UI camera's object; a path that
// finds nothing, or a missing "Arrow" child, is logged by name and skipped.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"

class OvikTweenButton;
namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class UiCamera;
class Widget;
} // namespace pf::ui

class Lobby_Indicator : public pf::ScriptBehaviour {
public:
    // With at least one guided button, shows the arrow at the first.
    void Play();
    // The arrow at the button's world x and its world y plus its widget's
    // width / 360 (0 without a widget).
    void LocateArrow(pf::Transform* button);
    // A guided button was clicked: the next one, or the end past the last.
    void OnClick();
    // Any studio button was clicked: the end unless it is a guided one.
    void Remove(OvikTweenButton* button);
    void Finish();

    int p_index() const { return index; }

    void Awake() override;
    void OnDisable() override;

    std::vector<std::string> transformPaths;
    pf::Ref<pf::ui::UiCamera> uiCamera;
    std::vector<pf::Ref<pf::ui::Widget>> arrowTransformList;
    std::vector<pf::Ref<OvikTweenButton>> buttonsList;
    pf::Ref<pf::SceneObject> arrow;

private:
    int index = 0;
    pf::EventToken _handlerToken;
    bool _subscribed = false;
};
