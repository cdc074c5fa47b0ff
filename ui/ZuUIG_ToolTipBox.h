#pragma once
// The global tooltip: a small box with an optional title and a message,
// placed next to the object the player touched (or in the middle of the
// screen), sized to its text up to a fixed width and faded in. The UI manager
// loads it from the template "UIG_TooltipBox" under "UI_Global" the first time
// p_tooltipBox is asked for; it hides itself when it is created.
//
// - Every ShowMessage form ends in the full one (title, message, target,
//   direction, x, y); the forms without a target centre the box. The
//   ...FromGameText forms look their keys up in LocalizationDB::Dynamic.
// - A request while the tip shows (fading out included) waits in a queue;
//   after a close the first waiting one is shown at once.
// - Layout: a label grows freely with its text; one wider than
//   MAX_BOX_WIDTH - INTERVAL wraps at that width and grows in height. The
//   box is the text block plus INTERVAL each way (with the title, its height
//   and the table's row gap, as a whole number, are added). At a target the
//   box's centre goes on the target's world position, moves by the
//   direction's offset and is held inside the 1280 x 720 design screen.
// - The next press of the primary pointer anywhere, or the back key, closes
//   it: a 0.3 s fade out, then it hides and empties.
//
// Decided: a missing part is logged with the tip's name and left out; the
// box still shows what it has. A target destroyed while its request waited
// reads as none, so that tip is centred.
#include <deque>
#include <string>

#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/ZuUIGlobal.h"

class ZuFadeControl;
namespace pf::ui {
class Label;
class Sprite;
class Table;
} // namespace pf::ui

class ZuUIG_ToolTipBox : public ZuUIGlobal {
public:
    static constexpr int MAX_BOX_WIDTH = 400;
    static constexpr int INTERVAL = 20;
    static constexpr float FADE_TIME = 0.3f;

    class ZuToolTipBoxInfo {
    public:
        ZuToolTipBoxInfo(std::string titleMessage, std::string message, pf::SceneObject* target, E_DIRECTION dir,
                         float addPosX, float addPosY)
            : _titleMessage(std::move(titleMessage)), _message(std::move(message)), _target(target), _dir(dir),
              _addPosX(addPosX), _addPosY(addPosY) {}

        const std::string& p_titleMessage() const { return _titleMessage; }
        const std::string& p_message() const { return _message; }
        pf::SceneObject* p_target() const { return _target.Get(); }
        E_DIRECTION p_dir() const { return _dir; }
        float p_addPosX() const { return _addPosX; }
        float p_addPosY() const { return _addPosY; }

    private:
        std::string _titleMessage;
        std::string _message;
        pf::Ref<pf::SceneObject> _target;
        E_DIRECTION _dir = E_DIRECTION::None;
        float _addPosX = 0.0f;
        float _addPosY = 0.0f;
    };

    void Awake() override;
    void Update() override;
    bool OnBack() override;

    void ShowMessage(const std::string& message);
    void ShowMessage(const std::string& titleMessage, const std::string& message);
    void ShowMessage(const std::string& message, pf::SceneObject* target, E_DIRECTION dir, float addPosX,
                     float addPosY);
    void ShowMessage(const std::string& titleMessage, const std::string& message, pf::SceneObject* target,
                     E_DIRECTION dir, float addPosX, float addPosY);
    void ShowMessageFromGameText(const std::string& messageKey);
    void ShowMessageFromGameText(const std::string& titleKey, const std::string& messageKey);
    void ShowMessageFromGameText(const std::string& messageKey, pf::SceneObject* target, E_DIRECTION dir, float addPosX,
                                 float addPosY);
    void ShowMessageFromGameText(const std::string& titleKey, const std::string& messageKey, pf::SceneObject* target,
                                 E_DIRECTION dir, float addPosX, float addPosY);

    void Close();
    void Initialize();
    void SetUILabel(pf::ui::Label* label, const std::string& text);
    // Holds the box inside the design screen.
    void MovePosition();

    const std::deque<ZuToolTipBoxInfo>& p_msgQueue() const { return _msgQueue; }
    pf::ui::Sprite* p_box() const { return _sprBox.Get(); }

    // The tip's tree: its panel (faded), the box sprite "Box" and under it the
    // table "Table" with "Label_TitleMessage" above "Label_Message".
    static void BuildTemplate(pf::SceneObject& root);

private:
    // The part of that name below the tip; a missing one is logged by name.
    template <class T>
    T* FindPart(const char* name);
    pf::Routine Layout(ZuToolTipBoxInfo info);

    std::deque<ZuToolTipBoxInfo> _msgQueue;
    pf::Ref<ZuFadeControl> _fade;
    pf::Ref<pf::ui::Label> _lblMessage;
    pf::Ref<pf::ui::Label> _lblTitleMessage;
    pf::Ref<pf::ui::Sprite> _sprBox;
    pf::Ref<pf::ui::Table> _tb;
};
