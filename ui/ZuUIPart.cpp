/*
 * Shows or hides the part's object and keeps a reference to its screen.
 */
#include "ui/ZuUIPart.h"

#include "platform/engine/SceneObject.h"
#include "ui/ZuUIScene.h"

void ZuUIPart::Show(bool show) { gameObject()->SetActive(show); }

ZuUIScene* ZuUIPart::p_scene() const { return _scene.Get(); }

void ZuUIPart::set_p_scene(ZuUIScene* scene) { _scene = scene; }
