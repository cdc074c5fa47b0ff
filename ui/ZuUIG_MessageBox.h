#pragma once
// The global message box: a title, a message, up to three buttons (OK,
// cancel, close) and the request's handler, which gets the answer.
//
// - Showing a request: the box panel takes the request's depth (also as its
//   sorting order) and sorting layer; the title line shows only when the
//   title is not empty; OK and cancel show as the type asks (OK alone for OK
//   and ERROR_OK, cancel alone for CANCEL, none for None, both otherwise);
//   the close button shows unless the box is an error box. The button texts,
//   in each button's child "Label": the request's own when not empty, else
//   the looked-up "예" / "아니오" for the yes/no types, "재시도" / "확인" for
//   the retry type, "확인" / "취소" otherwise.
// - OK answers ERROR_OK on an error box and OK otherwise; cancel answers
//   CANCEL; each then closes the box. The handler runs before the box closes,
//   so a box it asks for is queued and shown right after.
// - The close button "BTN_Close" and the backdrop "BlackBG" act as the back
//   key: taken and ignored on an error box; otherwise an OK box answers OK,
//   other types close without an answer.
// - Every button plays UI_BTN (ZuUIButton).
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/ZuUIG_BoxBase.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Grid;
class Label;
class Panel;
class Table;
} // namespace pf::ui

class ZuUIG_MessageBox : public ZuUIG_BoxBase {
public:
    ZuUIG_MessageBox();
    // A copy (a template's clone) is listed as a box of its own; it copies
    // every member as the implicit copy would, so a new member is added there.
    ZuUIG_MessageBox(const ZuUIG_MessageBox& other);
    ~ZuUIG_MessageBox() override;

    // Every box that exists (the kinds built on this one too), in creation
    // order, wherever its object is: a watcher asks it whether any box is
    // showing without walking the scenes each frame.
    static const std::vector<ZuUIG_MessageBox*>& Existing();

    bool OnBack() override;

    // The request on screen (p_current), none while hidden.
    const ZuMessageBoxInfo* p_messageBoxInfo() const { return _current.get(); }

    // Fills a template root with the box's tree: the panel, "BlackBG",
    // "MessagePivot" (title and message), "Button" (OK and cancel) and
    // "BTN_Close", and the box itself. The UI manager's "UIG_MessageBox" is
    // built by it; the start screen builds its "UIS_MessageBox" child with it.
    static void BuildTemplate(pf::SceneObject& root);

protected:
    // The parts every box template has: the panel (depth 1500), the backdrop,
    // the text table (with the title label when asked), the button grid and
    // the close button; and a button with its child "Label".
    static void BuildCommonTemplate(pf::SceneObject& root, bool withTitle);
    static pf::SceneObject* AddTextButton(pf::SceneObject& parent, const char* name);

    void _OnCreate() override;
    void _ShowMessage(const ZuMessageBoxInfo& request) override;
    virtual void _OnClick_OK();
    void _OnClick_Cancel();

    // Finds the parts shared by every box and binds the close button and the
    // backdrop to the back key.
    void FindCommonParts();
    void SetButtonText(pf::SceneObject* button, const std::string& text);
    void Reposition();
    // Runs the handler with the answer, then closes the box, unless the
    // handler has itself ended the request on screen.
    void Answer(ZuE_MESSAGE_BOX_CONFIRM_TYPE answer);

    // Each one is copied by name in the copy constructor.
    pf::Ref<pf::ui::Panel> _panel;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::ui::Grid> _grid;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblMessage;
    pf::Ref<pf::SceneObject> _goOK;
    pf::Ref<pf::SceneObject> _goCancel;
    pf::Ref<pf::SceneObject> _goClose;
};
