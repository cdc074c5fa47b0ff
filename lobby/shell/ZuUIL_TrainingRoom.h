#pragma once
// The training room (screen L_TrainingRoom, template "UIL_TrainingRoom"): a
// title, four mode buttons with their names and descriptions, and a back
// button to the home screen. The mode buttons sound and do nothing yet; no
// lobby screen opens the room.
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
}

class ZuUIL_TrainingRoom : public ZuUIScene {
public:
    ZuUIL_TrainingRoom() = default;
    // A copy finds its own children.
    ZuUIL_TrainingRoom(const ZuUIL_TrainingRoom& other) : ZuUIScene(other) {}

    void OnClickBack();

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART) override {}
    void _CloseScene() override {}
    // The back key goes to the remembered screen.
    bool _OnBack() override { return false; }
};
