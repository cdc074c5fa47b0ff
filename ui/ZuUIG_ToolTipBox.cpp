/*
 * Shows one tooltip at a time and lines up the requests that arrive meanwhile. The object's active
 * flag is the busy state: ShowMessage queues while it is set, and otherwise clears the parts,
 * activates the object and starts Layout. Layout measures the text, sizes and places the box and
 * starts the fade in. Close fades out, and its callback deactivates the object, clears it and
 * feeds the next queued request back through ShowMessage.
 */
#include "ui/ZuUIG_ToolTipBox.h"

#include <algorithm>
#include <utility>

#include "core/app/ObjectSearch.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/base/ZuFadeControl.h"

namespace {

// 400 - 20 = 380, which leaves room for the INTERVAL that Layout adds to the text width.
constexpr int kWrapWidth = ZuUIG_ToolTipBox::MAX_BOX_WIDTH - ZuUIG_ToolTipBox::INTERVAL;

// The move from the target that puts the box beside it on that side.
pf::Vector3 DirectionOffset(E_DIRECTION dir, float w, float h, float x, float y) {
    switch (dir) {
    case E_DIRECTION::Top: return {x, h / 2 + y, 0.0f};
    case E_DIRECTION::Bottom: return {x, -h / 2 - y, 0.0f};
    // On the sides x is a gap that pushes the box away from the target, while y is a plain shift;
    // Top and Bottom swap these roles. In the corner cases both are gaps.
    case E_DIRECTION::Left: return {-w / 2 - x, y, 0.0f};
    case E_DIRECTION::Right: return {w / 2 + x, y, 0.0f};
    case E_DIRECTION::TopLeft: return {-w / 2 - x, h / 2 + y, 0.0f};
    case E_DIRECTION::TopRight: return {w / 2 + x, h / 2 + y, 0.0f};
    case E_DIRECTION::BottomLeft: return {-w / 2 - x, -h / 2 - y, 0.0f};
    case E_DIRECTION::BottomRight: return {w / 2 + x, -h / 2 - y, 0.0f};
    // E_DIRECTION::None ends here, leaving the box centred on its target.
    default: return {0.0f, 0.0f, 0.0f};
    }
}

void SetShown(pf::ui::Label* label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

} // namespace

void ZuUIG_ToolTipBox::Awake() {
    pf::SceneObject* go = gameObject();
    _fade = GetComponent<ZuFadeControl>();
    // A template without a fade control gets one here, so BuildTemplate does not need to add it.
    if (!_fade) _fade = go->AddComponent<ZuFadeControl>();
    _lblMessage = FindPart<pf::ui::Label>("Label_Message");
    _lblTitleMessage = FindPart<pf::ui::Label>("Label_TitleMessage");
    _sprBox = FindPart<pf::ui::Sprite>("Box");
    _tb = FindPart<pf::ui::Table>("Table");
    // Hidden last; while the object stayed active, the first request would be queued instead of
    // shown.
    go->SetActive(false);
}

template <class T>
T* ZuUIG_ToolTipBox::FindPart(const char* name) {
    // A missing part comes back as null after the log entry, so code using the stored references
    // has to test them.
    T* part = ObjectSearch::FindComponent<T>(transform(), name, true);
    if (!part) ZuLogger::LogError("[ZuUIG_ToolTipBox.Awake] " + gameObject()->Name() + " has no " + name);
    return part;
}

// --- requests ---

void ZuUIG_ToolTipBox::ShowMessage(const std::string& message) {
    ShowMessage(std::string(), message, nullptr, E_DIRECTION::None, 0.0f, 0.0f);
}

void ZuUIG_ToolTipBox::ShowMessage(const std::string& titleMessage, const std::string& message) {
    ShowMessage(titleMessage, message, nullptr, E_DIRECTION::None, 0.0f, 0.0f);
}

void ZuUIG_ToolTipBox::ShowMessage(const std::string& message, pf::SceneObject* target, E_DIRECTION dir, float addPosX,
                                   float addPosY) {
    ShowMessage(std::string(), message, target, dir, addPosX, addPosY);
}

void ZuUIG_ToolTipBox::ShowMessage(const std::string& titleMessage, const std::string& message, pf::SceneObject* target,
                                   E_DIRECTION dir, float addPosX, float addPosY) {
    ZuToolTipBoxInfo info(titleMessage, message, target, dir, addPosX, addPosY);
    // The object stays active until the fade out has finished, so a request made during the fade
    // waits as well.
    if (gameObject()->ActiveSelf()) {
        _msgQueue.push_back(std::move(info));
        return;
    }
    // Clears the previous text and sizes before the object becomes visible.
    Initialize();
    gameObject()->SetActive(true);
    StartRoutine(Layout(std::move(info)), "Layout");
}

void ZuUIG_ToolTipBox::ShowMessageFromGameText(const std::string& messageKey) {
    // Keys are looked up when the request is made, so a queued tip holds finished text and not its
    // key.
    ShowMessage(LocalizationDB::Dynamic(messageKey));
}

void ZuUIG_ToolTipBox::ShowMessageFromGameText(const std::string& titleKey, const std::string& messageKey) {
    ShowMessage(LocalizationDB::Dynamic(titleKey), LocalizationDB::Dynamic(messageKey));
}

void ZuUIG_ToolTipBox::ShowMessageFromGameText(const std::string& messageKey, pf::SceneObject* target, E_DIRECTION dir,
                                               float addPosX, float addPosY) {
    ShowMessage(LocalizationDB::Dynamic(messageKey), target, dir, addPosX, addPosY);
}

void ZuUIG_ToolTipBox::ShowMessageFromGameText(const std::string& titleKey, const std::string& messageKey,
                                               pf::SceneObject* target, E_DIRECTION dir, float addPosX, float addPosY) {
    ShowMessage(LocalizationDB::Dynamic(titleKey), LocalizationDB::Dynamic(messageKey), target, dir, addPosX, addPosY);
}

// --- layout ---

void ZuUIG_ToolTipBox::Initialize() {
    for (pf::ui::Label* label : {_lblMessage.Get(), _lblTitleMessage.Get()}) {
        if (!label) continue;
        label->SetText(std::string());
        label->SetDimensions(0, 0);
    }
    if (pf::ui::Sprite* box = _sprBox.Get()) {
        box->SetDimensions(0, 0);
        box->transform()->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
    }
    if (pf::ui::Label* message = _lblMessage.Get()) {
        message->transform()->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
        message->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
    }
}

void ZuUIG_ToolTipBox::SetUILabel(pf::ui::Label* label, const std::string& text) {
    if (!label) return;
    // Free growth comes first so that Width() measures the unwrapped text, even if the label
    // wrapped for an earlier tip.
    label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
    label->SetText(text);
    // A text 380 wide stays on free growth; one of 381 is fixed at 380 and grows downwards.
    if (label->Width() > kWrapWidth) {
        label->SetOverflow(pf::ui::LabelOverflow::ResizeHeight);
        label->SetWidth(kWrapWidth);
    }
    // The size is read right after, not at the next redraw.
    label->ProcessText();
}

// The request is taken by value, so it lives in the routine's own frame and outlasts the
// ShowMessage call that started it.
pf::Routine ZuUIG_ToolTipBox::Layout(ZuToolTipBoxInfo info) {
    pf::ui::Label* title = _lblTitleMessage.Get();
    pf::ui::Label* message = _lblMessage.Get();
    const bool withTitle = !info.p_titleMessage().empty();
    if (withTitle) SetUILabel(title, info.p_titleMessage());
    SetShown(title, withTitle && title);
    SetUILabel(message, info.p_message());
    // Runs after both labels have their final size and visibility, which decide the rows.
    if (pf::ui::Table* table = _tb.Get()) table->Reposition();

    // Read even when the title is hidden, so it relies on Initialize having emptied that label.
    const int titleWidth = title ? title->Width() : 0;
    const int messageWidth = message ? message->Width() : 0;
    const int width = std::max(titleWidth, messageWidth) + INTERVAL;
    int height = (message ? message->Height() : 0) + INTERVAL;
    // Example: a 380 x 60 message under a 150 x 24 title with a row gap of 4 gives a width of 380
    // + 20 = 400 and a height of 60 + 20 + 24 + 4 = 108.
    if (withTitle && title) height += title->Height() + (_tb ? static_cast<int>(_tb->padding.y) : 0);

    if (pf::ui::Sprite* box = _sprBox.Get()) {
        box->SetDimensions(width, height);
        pf::Transform* boxTransform = box->transform();
        if (pf::SceneObject* target = info.p_target()) {
            // The target is matched in world space, but the offset is added in local space, the
            // space of the box's width and height. Clamping comes last because it needs the final
            // size and place.
            boxTransform->SetPosition(target->transform()->Position());
            const pf::Vector3 offset = DirectionOffset(info.p_dir(), static_cast<float>(width),
                                                       static_cast<float>(height), info.p_addPosX(), info.p_addPosY());
            boxTransform->SetLocalPosition(boxTransform->LocalPosition() + offset);
            MovePosition();
        } else {
            // Without a target the direction and the extra x and y are ignored.
            boxTransform->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
        }
    }
    if (ZuFadeControl* fade = _fade.Get()) fade->FadeIn(nullptr, FADE_TIME);
    // Nothing follows this wait; a co_await is what makes the function a routine.
    co_await pf::NextFrame{};
}

void ZuUIG_ToolTipBox::MovePosition() {
    pf::ui::Sprite* box = _sprBox.Get();
    if (!box) return;
    const ZuUIManager& ui = ZuUIManager::Instance();
    // Local (0, 0) counts as the screen's centre. On the 1280 wide design screen a is 640, so a
    // 200 wide box at x = 600 would reach 700 and is moved back to x = 540.
    const float a = ui.UI_SCREEN_WIDTH / 2.0f;
    const float b = ui.UI_SCREEN_HEIGHT / 2.0f;
    const float cw = static_cast<float>(box->Width() / 2);
    const float ch = static_cast<float>(box->Height() / 2);
    pf::Vector3 position = box->transform()->LocalPosition();
    if (position.x - cw < -a)
        position.x = cw - a;
    else if (position.x + cw > a)
        position.x = a - cw;
    if (position.y - ch < -b)
        position.y = ch - b;
    else if (position.y + ch > b)
        position.y = b - ch;
    box->transform()->SetLocalPosition(position);
}

// --- closing ---

void ZuUIG_ToolTipBox::Update() {
    // The position of the press is not looked at, so a press on the tip itself closes it too.
    if (pf::Input::GetPrimaryPointerDown()) Close();
}

bool ZuUIG_ToolTipBox::OnBack() {
    // A hidden tip leaves the back key to others; one still fading out takes it.
    if (!gameObject()->ActiveSelf()) return false;
    Close();
    return true;
}

void ZuUIG_ToolTipBox::Close() {
    // The fade can end after the tip is destroyed, so the callback goes through this reference and
    // not through a raw this.
    pf::Ref<ZuUIG_ToolTipBox> self(this);
    auto closed = [self] {
        ZuUIG_ToolTipBox* tip = self.Get();
        if (!tip) return;
        // Must come before the ShowMessage below: with the object still active, the request would
        // go back into the queue instead of being shown.
        tip->gameObject()->SetActive(false);
        tip->Initialize();
        if (tip->_msgQueue.empty()) return;
        // Moved out before pop_front destroys the element. One request is taken per close, so
        // three waiting tips need three more closes.
        ZuToolTipBoxInfo next = std::move(tip->_msgQueue.front());
        tip->_msgQueue.pop_front();
        tip->ShowMessage(next.p_titleMessage(), next.p_message(), next.p_target(), next.p_dir(), next.p_addPosX(),
                         next.p_addPosY());
    };
    if (ZuFadeControl* fade = _fade.Get())
        fade->FadeOut(std::move(closed), FADE_TIME);
    else
        closed();
}

// --- template ---

void ZuUIG_ToolTipBox::BuildTemplate(pf::SceneObject& root) {
    // Below the depth of 1500 that the message box templates start with.
    root.AddComponent<pf::ui::Panel>()->SetDepth(1450);
    pf::SceneObject* box = pf::CreateChild(root, "Box");
    auto* sprite = box->AddComponent<pf::ui::Sprite>();
    sprite->SetType(pf::ui::SpriteType::Sliced);
    pf::SceneObject* tableObject = pf::CreateChild(*box, "Table");
    auto* table = tableObject->AddComponent<pf::ui::Table>();
    // Layout's height sum expects this single column with at most two rows and one gap; a further
    // row has to be added there too.
    table->columns = 1;
    table->pivot = pf::ui::Pivot::Center;
    table->cellAlignment = pf::ui::Pivot::Top;
    table->padding = pf::Vector2(0.0f, 4.0f);
    for (const char* name : {"Label_TitleMessage", "Label_Message"}) {
        auto* label = pf::CreateChild(*tableObject, name)->AddComponent<pf::ui::Label>();
        label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
        label->SetDepth(1);
    }
    root.AddComponent<ZuUIG_ToolTipBox>();
}
