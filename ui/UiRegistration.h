#pragma once
// The UI framework's part of start-up: the global screens' component types
// and the templates the UI manager loads them from.
namespace pf {
class SceneObject;
}

void RegisterUi();

// Fills `root` as the template "UI_Root" is built, for the scenes that make
// their root themselves (the battle, the observer seat): its child "Camera"
// is the scene's main camera and carries the widget kit's UI camera, which
// reads the fingers and sends each press and click to the control under it
// (the tutorials' indicator, the battle cursor's tap and the panels' swipes
// go through it). The camera is orthographic in the design screen's units
// (1280 x 720, the origin in the middle), clipping round the screens' own
// plane, so a control shows where its place says. Returns the camera's object.
pf::SceneObject* BuildUiRoot(pf::SceneObject& root);
