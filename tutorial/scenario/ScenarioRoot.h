#pragma once
// The interpreter's object as a scene that plays scenarios holds it: the
// "Scenario" object with the screens its methods drive as children
// ("Dialogue", "Conversation", "Choices", "Fade", "Fog", the picture pool
// "ImgPool", the position markers under "ObjectPosition", the intro's title
// card "Intro" and the skip button "SkipUI"), and the
// `ScenarioManager` added last, since methods find their screens when the
// interpreter makes them. The door the interpreter and `door` look for is
// the parent's child "Ingame_Door"; the battle scene has it under the main
// camera, where the root goes.
namespace pf {
class SceneObject;
}

namespace Scenario {

class ScenarioManager;

// Pictures the pool holds at once; the pool makes more when a scenario
// shows more.
inline constexpr int kScenarioPictureWidgets = 8;

// Builds the root under `parent` and returns its interpreter.
ScenarioManager* BuildScenarioRoot(pf::SceneObject& parent);

} // namespace Scenario
