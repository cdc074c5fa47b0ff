#pragma once
// The game-ready screen's template "UIL_GameReady", built in code: every
// child the screen and its parts bind by name.
namespace pf {
class SceneObject;
}

void BuildGameReadyTemplate(pf::SceneObject& root);
