/*
 * Shows a message request as a modal box and passes the player's choice to the request's handler.
 * _ShowMessage fills the widgets and decides which buttons appear; a click or the back key then
 * runs the handler and afterwards closes the box, unless the handler has already ended the
 * request. Parts and buttons are bound by child name, so the names in the template functions and
 * in the lookups must agree. Each box also enters itself in a shared list for as long as it
 * exists.
 */
#include "ui/ZuUIG_MessageBox.h"

#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Type = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

void SetShown(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Together these two give OK and ERROR_OK the OK button alone, CANCEL the Cancel button alone,
// None neither, and the remaining types both.
bool ShowsOK(Type type) { return type != Type::CANCEL && type != Type::None; }
bool ShowsCancel(Type type) { return type != Type::OK && type != Type::ERROR_OK && type != Type::None; }

std::vector<ZuUIG_MessageBox*>& MessageBoxesExisting() {
    // A local static is built on first use, so the list is ready however early the first box is
    // constructed.
    static std::vector<ZuUIG_MessageBox*> boxes;
    return boxes;
}

} // namespace

// --- creation ---

ZuUIG_MessageBox::ZuUIG_MessageBox() { MessageBoxesExisting().push_back(this); }

// Written out because a defaulted copy would not enter the new box in the list. A member added to
// the class has to be added here by hand, or copies will not carry it over.
ZuUIG_MessageBox::ZuUIG_MessageBox(const ZuUIG_MessageBox& other)
    : ZuUIG_BoxBase(other), _panel(other._panel), _table(other._table), _grid(other._grid), _lblTitle(other._lblTitle),
      _lblMessage(other._lblMessage), _goOK(other._goOK), _goCancel(other._goCancel), _goClose(other._goClose) {
    MessageBoxesExisting().push_back(this);
}

// Without this the list would keep a dangling pointer.
ZuUIG_MessageBox::~ZuUIG_MessageBox() { std::erase(MessageBoxesExisting(), this); }

// This is the live list, not a snapshot: creating or destroying a box while looping over it
// invalidates the loop's iterators.
const std::vector<ZuUIG_MessageBox*>& ZuUIG_MessageBox::Existing() { return MessageBoxesExisting(); }

void ZuUIG_MessageBox::_OnCreate() {
    FindCommonParts();
    _lblTitle = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label_TitleMessage", false));
    _goCancel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "BTN_Cancel"));
    // The click handlers hold a checked reference instead of a bare this, so a click that arrives
    // after the box is gone does nothing.
    pf::Ref<ZuUIG_MessageBox> self(this);
    ZuUIButton::EventClick(gameObject(), "BTN_OK", [self] {
        if (self) self->_OnClick_OK();
    });
    ZuUIButton::EventClick(gameObject(), "BTN_Cancel", [self] {
        if (self) self->_OnClick_Cancel();
    });
}

void ZuUIG_MessageBox::FindCommonParts() {
    pf::SceneObject* go = gameObject();
    _panel = pf::Ref<pf::ui::Panel>(GetComponent<pf::ui::Panel>());
    _table = pf::Ref<pf::ui::Table>(ZuObjectFinder::FindComponent<pf::ui::Table>(go, "MessagePivot", false));
    _grid = pf::Ref<pf::ui::Grid>(ZuObjectFinder::FindComponent<pf::ui::Grid>(go, "Button", false));
    _lblMessage = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Message", false));
    _goOK = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "BTN_OK"));
    _goClose = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "BTN_Close"));
    pf::Ref<ZuUIG_MessageBox> self(this);
    // The close button and a tap on the backdrop act as the back key, so OnBack's rules decide for
    // them too.
    auto back = [self] {
        if (self) self->OnBack();
    };
    ZuUIButton::EventClick(go, "BTN_Close", back);
    ZuUIButton::EventClick(go, "BlackBG", back);
}

// --- showing ---

void ZuUIG_MessageBox::_ShowMessage(const ZuMessageBoxInfo& request) {
    if (pf::ui::Panel* panel = _panel.Get()) {
        // The request's depth replaces the 1500 that the template sets.
        panel->SetDepth(request.customDepth);
        panel->SetSortingOrder(request.customDepth);
        panel->SetSortingLayerName(request.customSortingLayer);
    }
    if (pf::ui::Label* title = _lblTitle.Get()) {
        title->SetText(request.titleMessage);
        title->gameObject()->SetActive(!request.titleMessage.empty());
    }
    if (pf::ui::Label* message = _lblMessage.Get()) message->SetText(request.message);

    // Provisional: the calls after the button texts decide what is finally shown.
    SetShown(_goOK, false);
    SetShown(_goCancel, false);
    SetShown(_goClose, !isErrorBox);

    const Type type = request.type;
    std::string ok = request.textOK;
    // The request's own text wins; the type supplies a default only for an empty one. On a retry
    // box OK reads "재시도" and Cancel reads "확인", the word other boxes put on OK, yet that button
    // still answers CANCEL.
    if (ok.empty()) ok = LocalizationDB::Dynamic(IsYesNoType(type) ? "예" : IsRetryType(type) ? "재시도" : "확인");
    std::string cancel = request.textCancel;
    if (cancel.empty())
        cancel = LocalizationDB::Dynamic(IsYesNoType(type) ? "아니오" : IsRetryType(type) ? "확인" : "취소");
    SetButtonText(_goOK.Get(), ok);
    SetButtonText(_goCancel.Get(), cancel);

    SetShown(_goOK, ShowsOK(type));
    SetShown(_goCancel, ShowsCancel(type));
    SetShown(_goClose, isOnBack);
    // Comes last because the layout depends on the texts and on which buttons are active.
    Reposition();
}

void ZuUIG_MessageBox::SetButtonText(pf::SceneObject* button, const std::string& text) {
    if (!button) return;
    // Searched below the button, since each button has a child with this same name.
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(button, "Label", false)) label->SetText(text);
}

void ZuUIG_MessageBox::Reposition() {
    if (pf::ui::Grid* grid = _grid.Get()) grid->Reposition();
    if (pf::ui::Table* table = _table.Get()) table->Reposition();
}

// --- answers ---

void ZuUIG_MessageBox::_OnClick_OK() { Answer(isErrorBox ? Answer::ERROR_OK : Answer::OK); }

void ZuUIG_MessageBox::_OnClick_Cancel() { Answer(Answer::CANCEL); }

void ZuUIG_MessageBox::Answer(ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
    pf::Ref<ZuUIG_MessageBox> self(this);
    // Holding the request keeps it alive during the handler, so its address cannot be reused and a
    // changed _current reliably means another request.
    const std::shared_ptr<const ZuMessageBoxInfo> onScreen = _current;
    // The handler is copied before the call, so it stays intact while running even if it closes
    // the box or the member is replaced.
    if (Callback_MESSAGE_BOX callback = handler) callback(answer);
    // Decided: a handler that closed the box itself (or whose answer
    // destroyed it) has ended this request; closing again would dismiss the
    // next queued request unanswered.
    if (!self || _current != onScreen || !p_isShowing()) return;
    Close();
}

// Returns whether the key was used. A hidden box returns false; a showing box that may not be
// dismissed returns true and stays open, so the key goes no further.
bool ZuUIG_MessageBox::OnBack() {
    if (!p_isShowing()) return false;
    if (!isOnBack) return true;
    pf::Ref<ZuUIG_MessageBox> self(this);
    const std::shared_ptr<const ZuMessageBoxInfo> onScreen = _current;
    // On a plain OK box, going back counts as pressing OK. For other types this method closes the
    // box without calling the handler.
    if (onScreen && onScreen->type == Type::OK)
        if (Callback_MESSAGE_BOX callback = handler) callback(Answer::OK);
    // The reference is tested first, because the members cannot be read once the box is destroyed.
    if (!self || _current != onScreen || !p_isShowing()) return true;
    Close();
    return true;
}

// --- the template ---

namespace {

pf::SceneObject* Child(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.0f));
    return child;
}

// A touchable sprite of the given size: the kit's camera hits its collider.
pf::ui::Sprite* Touchable(pf::SceneObject& object, int width, int height, int depth) {
    auto* sprite = object.AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(width, height);
    sprite->SetDepth(depth);
    // The collider gets the sprite's size, so the touch area matches what is drawn.
    object.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(width), float(height), 0.0f));
    return sprite;
}

pf::ui::Label* TextLabel(pf::SceneObject& parent, const char* name, int depth) {
    auto* label = pf::CreateChild(parent, name)->AddComponent<pf::ui::Label>();
    label->SetDepth(depth);
    return label;
}

pf::SceneObject* TextButton(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* button = Child(parent, name, x, y);
    Touchable(*button, 200, 70, 5);
    TextLabel(*button, "Label", 6);
    return button;
}

} // namespace

void ZuUIG_MessageBox::BuildCommonTemplate(pf::SceneObject& root, bool withTitle) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(1500);
    // Depth 0 puts the backdrop beneath the buttons at depth 5, so it takes the taps that land
    // beside them.
    Touchable(*Child(root, "BlackBG", 0.0f, 0.0f), 4000, 4000, 0);
    pf::SceneObject* pivot = Child(root, "MessagePivot", 0.0f, 120.0f);
    pivot->AddComponent<pf::ui::Table>()->columns = 1;
    if (withTitle) TextLabel(*pivot, "Label_TitleMessage", 10);
    TextLabel(*pivot, "Label_Message", 10);
    pf::SceneObject* buttons = Child(root, "Button", 0.0f, -150.0f);
    auto* grid = buttons->AddComponent<pf::ui::Grid>();
    // Buttons are 200 wide, so cells of 240 leave a gap of 40.
    grid->cellWidth = 240.0f;
    // A hidden button takes up no cell, so a box with a single button leaves no hole.
    grid->hideInactive = true;
    // A child of the root rather than of "Button", so the grid does not move it.
    Touchable(*Child(root, "BTN_Close", 420.0f, 240.0f), 60, 60, 5);
}

pf::SceneObject* ZuUIG_MessageBox::AddTextButton(pf::SceneObject& parent, const char* name) {
    // The position is left at zero because the grid places the button.
    return TextButton(parent, name, 0.0f, 0.0f);
}

void ZuUIG_MessageBox::BuildTemplate(pf::SceneObject& root) {
    BuildCommonTemplate(root, true);
    // The common tree must exist first: it creates "Button", and the result is used without a null
    // check.
    pf::SceneObject* buttons = ZuObjectFinder::FindChild(&root, "Button");
    AddTextButton(*buttons, "BTN_OK");
    AddTextButton(*buttons, "BTN_Cancel");
    root.AddComponent<ZuUIG_MessageBox>();
}
