/*
 * Turns a request from a screen into one modal popup and takes it down again. An entry operation
 * stores a builder with its callbacks through Begin, wires the close button and the backdrop
 * through SetAllCloseCallback, and ends in Show, which clears the pivots and has the builder fill
 * them. Three flags tie the steps together: isException is set before the close wiring and used up
 * there, isClick lets one guarded click through per Show, and isOpened_ tells a fade-out from
 * other fades. InitConnectObject must run first, because it finds the pivots by the names that
 * BuildTemplate gives them.
 */
#include "ui/popup/PopUpControl.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/base/FadeControl.h"
#include "ui/base/UiSound.h"
#include "ui/popup/NicknameChangePopup.h"
#include "ui/popup/PopupBlocks.h"
#include "ui/popup/PopupBuilders.h"
#include "ui/studio/OvikTweenButton.h"

using namespace Duskwarden::Model;

namespace {

pf::Ref<PopUpControl>& Registered() {
    static pf::Ref<PopUpControl> popup;
    return popup;
}

pf::Transform* TransformOf(pf::SceneObject* object) { return object ? object->transform() : nullptr; }

// Replaces the whole list, so the callbacks of the previous popup are gone even when the new list
// is empty. Empty callbacks are dropped here, and callers may pass them untested.
void SetList(std::vector<pf::ui::EventDelegate>& list, const std::vector<PopupCallback>& callbacks) {
    list.clear();
    for (const PopupCallback& callback : callbacks)
        if (callback) list.emplace_back(callback);
}

} // namespace

PopUpControl::PopUpControl() = default;
PopUpControl::~PopUpControl() = default;

PopUpControl* PopUpControl::inst() { return Registered().Get(); }

void PopUpControl::SetInstance(PopUpControl* popup) { Registered() = pf::Ref<PopUpControl>(popup); }

void PopUpControl::OnEnable() { ZuLogger::DebugHighlight("[PopUp] on!"); }

void PopUpControl::OnDestroy() {
    // Only the popup that is still registered clears the entry. If the next screen registers its
    // own popup before this one is destroyed, clearing without the test would leave inst() empty
    // for that screen.
    if (inst() == this) SetInstance(nullptr);
}

// --- preparing ---

void PopUpControl::InitConnectObject() {
    // A child renamed in BuildTemplate must be renamed here as well. A part that is not found
    // leaves its Ref empty, and the code that uses it skips it.
    pf::SceneObject* go = gameObject();
    title_label = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Title", false));
    pf::SceneObject* content = ZuObjectFinder::FindChild(go, "ContentPivot");
    contentParent = pf::Ref<pf::Transform>(TransformOf(content));
    contentTable = pf::Ref<pf::ui::Table>(content ? content->GetComponent<pf::ui::Table>() : nullptr);
    buttonParent = pf::Ref<pf::Transform>(TransformOf(ZuObjectFinder::FindChild(go, "ButtonPivot")));
    buttonGridParent = pf::Ref<pf::Transform>(TransformOf(ZuObjectFinder::FindChild(go, "ButtonGridPivot")));
    tooltipParent = pf::Ref<pf::Transform>(TransformOf(ZuObjectFinder::FindChild(go, "TooltipPivot")));
    builder_ = std::make_unique<PopupBuilder>();
    fadeControl = pf::Ref<FadeControl>(GetComponent<FadeControl>());
    shadeTrigger =
        pf::Ref<pf::ui::EventTrigger>(ZuObjectFinder::FindComponent<pf::ui::EventTrigger>(go, "Back_Shade", false));
    closeButton = pf::Ref<OvikTweenButton>(ZuObjectFinder::FindComponent<OvikTweenButton>(go, "Btn_Close", false));
    SetCloseButtonShown(false);
    isClick = false;
    isOpened_ = false;
    isException = false;
    // Only the start scene looks up Bg and puts titleAtlas on the three sprites; elsewhere bg
    // stays empty.
    if (dw::PopupInStartScene()) {
        bg = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(go, "Bg", false));
        if (pf::ui::Atlas* atlas = titleAtlas.Get()) {
            if (pf::ui::EventTrigger* shade = shadeTrigger.Get())
                if (auto* sprite = shade->GetComponent<pf::ui::Sprite>()) sprite->SetAtlas(atlas);
            if (OvikTweenButton* close = closeButton.Get())
                if (auto* sprite = close->GetComponent<pf::ui::Sprite>()) sprite->SetAtlas(atlas);
            if (pf::ui::Sprite* back = bg.Get()) back->SetAtlas(atlas);
        }
    }
}

// --- entry operations ---

void PopUpControl::Error(const std::string& title, const std::string& message, PopupCallback callback) {
    // The same callback answers the button and a tap on the backdrop. Both paths go through
    // checkCallback and share isClick, so it runs at most once per Show.
    SetCloseButtonShown(false);
    Begin(std::make_unique<SimplePopup>(ButtonCountType::ONE, PopupTitleType::ERROR, title, message, "확인", "취소"),
          {checkCallback(callback)});
    SetAllCloseCallback(callback);
    Show(false);
}

void PopUpControl::CustomSimplePopup(ButtonCountType buttonCount, PopupTitleType titleType, const std::string& title,
                                     const std::string& message, const std::string& confirm,
                                     const std::string& cancel, PopupCallback confirmCallback,
                                     PopupCallback cancelCallback) {
    Begin(std::make_unique<SimplePopup>(buttonCount, titleType, title, message, confirm, cancel),
          {checkCallback(confirmCallback), checkCallback(cancelCallback)});
    SetCloseButtonShown(false);
    SetAllCloseCallback(cancelCallback);
    Show(false);
}

void PopUpControl::CustomSimplePopup(int buttonCount, int titleType, const std::string& title,
                                     const std::string& message, const std::string& confirmText,
                                     const std::string& cancelText, Callback confirm, Callback cancel) {
    // The casts also pick the overload: with plain ints this call would resolve to this same
    // function and recurse without end. They check no range, so the numbers must be valid values
    // of the two enums.
    CustomSimplePopup(static_cast<ButtonCountType>(buttonCount), static_cast<PopupTitleType>(titleType), title, message,
                      confirmText, cancelText, std::move(confirm), std::move(cancel));
}

void PopUpControl::TwoButtonAlert(const std::string& title, const std::string& message, PopupCallback confirmCallback,
                                  PopupCallback cancelCallback) {
    Begin(std::make_unique<SimplePopup>(ButtonCountType::TWO, PopupTitleType::DEFAULT, title, message, "확인", "취소"),
          {checkCallback(confirmCallback), checkCallback(cancelCallback)});
    SetCloseButtonShown(false);
    SetAllCloseCallback(cancelCallback);
    Show(false);
}

void PopUpControl::InputPopup(int keyboardType, const std::string& title, const std::string& message,
                              const std::string& confirm_text, bool exception, PopupCallback confirmCallback,
                              PopupCallback cancelCallback) {
    // Inside the class the bare name InputPopup means this method, so the builder type needs its
    // namespace. The same holds for the other entries named like their builders.
    Begin(std::make_unique<Duskwarden::Model::InputPopup>(ButtonCountType::TWO, title, message, keyboardType,
                                                          confirm_text, "취소"),
          {checkCallback(confirmCallback), checkCallback(cancelCallback)});
    SetCloseButtonShown(false);
    // Must come before SetAllCloseCallback, which reads the flag and resets it. Set afterwards, it
    // would act on the close wiring of the next entry instead.
    isException = exception;
    SetAllCloseCallback(cancelCallback);
    Show(false);
}

void PopUpControl::PurcharsePopup(const std::string& title, const std::string& message1, const std::string& message2,
                                  const std::string& price, int priceType, PopupCallback callback,
                                  PopupCallback cancel, int fontSize) {
    // Only the buy button gets a callback entry, so cancel is reached through the close button or
    // the backdrop and through nothing else.
    Begin(std::make_unique<PurchasePopup>(ButtonCountType::ONE, title, message1, message2, price, priceType,
                                          "구매하기", "", fontSize),
          {checkCallback(callback)});
    SetCloseButtonShown(true);
    SetAllCloseCallback(cancel);
    Show(false);
}

void PopUpControl::NicknameChangePopup(int keyboardType, const std::string& title, const std::string& message,
                                       int price, int purchaseMethod, pf::ui::Atlas* atlas,
                                       const std::string& spriteName, const std::string& confirm_text, bool exception,
                                       PopupCallback confirmCallback, PopupCallback cancelCallback) {
    Begin(std::make_unique<Duskwarden::Model::NicknameChangePopup>(ButtonCountType::TWO, title, message, price,
                                                                   purchaseMethod, atlas, spriteName, keyboardType,
                                                                   confirm_text, "취소"),
          {checkCallback(confirmCallback), checkCallback(cancelCallback)});
    SetCloseButtonShown(true);
    isException = exception;
    SetAllCloseCallback(cancelCallback);
    Show(false);
}

void PopUpControl::PurchasePresetGroupPopup(int keyboardType, const std::string& title, const std::string& message,
                                            int price, int purchaseMethod, const std::string& confirm_text,
                                            bool exception, PopupCallback confirmCallback,
                                            PopupCallback cancelCallback) {
    Begin(std::make_unique<Duskwarden::Model::PurchasePresetGroupPopup>(ButtonCountType::TWO, title, message, price,
                                                                        purchaseMethod, keyboardType, confirm_text,
                                                                        "취소"),
          {checkCallback(confirmCallback), checkCallback(cancelCallback)});
    SetCloseButtonShown(true);
    isException = exception;
    SetAllCloseCallback(cancelCallback);
    Show(false);
}

void PopUpControl::ChangePresetGroupNamePopup(int keyboardType, const std::string& title, const std::string& message,
                                              const std::string& confirm_text, bool exception,
                                              PopupCallback confirmCallback, PopupCallback cancelCallback) {
    Begin(std::make_unique<Duskwarden::Model::ChangePresetGroupNamePopup>(ButtonCountType::TWO, title, message,
                                                                          keyboardType, confirm_text, "취소"),
          {checkCallback(confirmCallback), checkCallback(cancelCallback)});
    SetCloseButtonShown(true);
    isException = exception;
    SetAllCloseCallback(cancelCallback);
    Show(false);
}

void PopUpControl::RewardPopup2(const std::string& message, const std::string& rewardTitle, int reward,
                                pf::ui::Atlas* uiAtlas, const std::string& spriteName) {
    // Decided: the single button gets one empty callback entry. A button
    // without an entry would neither close the popup nor answer Return, and
    // the reward popup's only button must close it.
    Begin(std::make_unique<RewardPopup>(message, rewardTitle, reward, uiAtlas, spriteName, "확인", "취소"),
          {PopupCallback()});
    SetAllCloseCallback({});
    Show(false);
}

// The new builder replaces the old one here, while the old blocks stay in the scene until Show
// removes them. The callbacks go in now because the builder creates its buttons in Show.
void PopUpControl::Begin(std::unique_ptr<PopupBuilder> builder, const std::vector<PopupCallback>& callbacks) {
    builder_ = std::move(builder);
    builder_->AddCallback(callbacks);
}

// --- showing and closing ---

void PopUpControl::Show(bool contentPos) {
    if (!builder_) builder_ = std::make_unique<PopupBuilder>();
    if (pf::Transform* content = contentParent.Get())
        content->SetLocalPosition(pf::Vector3(0.0f, contentPos ? 10.0f : 50.0f, 0.0f));
    // The old field is about to be removed, so the reference goes first. It is filled again below
    // from the new builder, and stays empty for a popup without a field.
    input_ = {};
    RemoveAll(contentParent.Get());
    RemoveAll(buttonParent.Get());
    RemoveAll(buttonGridParent.Get());
    RemoveAll(tooltipParent.Get());
    if (pf::ui::Label* label = title_label.Get()) label->SetText(builder_->GetTitle());
    builder_->Show(contentParent.Get(), buttonParent.Get(), tooltipParent.Get(), isException);
    input_ = pf::Ref<pf::ui::InputField>(builder_->FindInput());
    // IsFading is true only with a fade control, so fadeControl needs no test here.
    if (IsFading()) fadeControl->FadeInAfterCancelFadeOut();
    else gameObject()->SetActive(true);
    StartRoutine(ResetPosition(), "ResetPosition");
    CheckLoadingPanel();
    // Rearms the click guard. When a button's callback opens the next popup, this runs inside that
    // callback, and the new popup starts with its clicks accepted.
    isClick = false;
    isOpened_ = true;
}

pf::Routine PopUpControl::ResetPosition() {
    co_await pf::WaitForEndOfFrame{};
    co_await pf::WaitForEndOfFrame{};
    // The pivots are tested after the waits, since the parts may be gone by then. Only a missing
    // content table is logged; the other two layouts are skipped silently.
    if (pf::Transform* buttons = buttonParent.Get())
        if (auto* grid = buttons->gameObject()->GetComponent<pf::ui::Grid>()) grid->Reposition();
    if (pf::ui::Table* table = contentTable.Get())
        table->Reposition();
    else
        ZuLogger::LogError("[PopUpContol.ResetPosition] content table is null!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    if (pf::Transform* grid = buttonGridParent.Get())
        if (auto* table = grid->gameObject()->GetComponent<pf::ui::Table>()) table->Reposition();
}

void PopUpControl::ClosePopUp() {
    // A second call while the fade-out runs stops here, so the sound plays once. A call during a
    // fade-in stops here too, and isOpened_ stays true.
    if (IsFading()) return;
    if (FadeControl* fade = fadeControl.Get()) fade->FadeOut();
    else gameObject()->SetActive(false);
    // Cleared when the closing starts, not when the fade ends. checkCallback relies on this:
    // buttons close first, and their callback must still pass while the popup fades out.
    isOpened_ = false;
    if (!dw::PopupInStartScene())
        dw::PlayUiSound(dw::PopupInLobbyScene() ? ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE : ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
}

bool PopUpControl::IsFading() const {
    const FadeControl* fade = fadeControl.Get();
    return fade && fade->IsFading();
}

pf::ui::InputField* PopUpControl::input() const { return input_.Get(); }

// ClosePopUp keeps input_ and Show is what drops it, so a confirm callback that runs after the
// close can still read the typed text.
std::string PopUpControl::GetInputValue() const {
    const pf::ui::InputField* field = input_.Get();
    return field ? field->Value() : std::string();
}

void PopUpControl::ClearInput() {
    if (pf::ui::InputField* field = input_.Get()) field->SetValue(std::string());
}

void PopUpControl::RemoveAll(pf::Transform* parent) {
    if (!parent) return;
    // Counts down because SetParent takes the child out of the list being walked. Three children
    // are visited as 2, 1, 0; counting up would skip the second once the first was detached.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        pf::SceneObject* child = parent->GetChild(i)->gameObject();
        // Decided: the child leaves the pivot at once, so the blocks of the
        // next popup are the pivot's only children even before the engine
        // destroys the old ones at the end of the frame.
        child->transform()->SetParent(nullptr, false);
        child->SetActive(false);
        pf::Destroy(child);
    }
}

void PopUpControl::CheckLoadingPanel() {
    if (!dw::PopupInLobbyScene()) return;
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(false, 10.0f);
}

// --- close button, backdrop and the click guard ---

void PopUpControl::SetCloseButtonShown(bool shown) {
    if (OvikTweenButton* close = closeButton.Get()) close->gameObject()->SetActive(shown);
}

void PopUpControl::SetAllCloseCallback(PopupCallback callback) {
    std::vector<PopupCallback> list;
    // Used up here so that the flag covers one entry and cannot reach the next. The callback goes
    // in without checkCallback because the popup stays open: with no new Show to reset isClick, a
    // guarded one would answer the first tap and refuse the rest.
    if (isException) {
        isException = false;
        list.push_back(callback);
    } else {
        pf::Ref<PopUpControl> self(this);
        // Closing comes first so that isOpened_ is already false when the guarded callback runs.
        // In the other order, a callback that opens the next popup could have it closed again at
        // once.
        list.emplace_back([self] {
            if (self) self->ClosePopUp();
        });
        if (callback) list.push_back(checkCallback(callback));
    }
    if (OvikTweenButton* close = closeButton.Get()) SetList(close->onClick, list);
    if (pf::ui::EventTrigger* shade = shadeTrigger.Get()) SetList(shade->onClick, list);
}

PopupCallback PopUpControl::checkCallback(PopupCallback callback) {
    if (!callback) return {};
    pf::Ref<PopUpControl> self(this);
    return [self, callback = std::move(callback)] {
        if (!self) return;
        // Both conditions are needed. During a fade-in isOpened_ is true and the click is refused,
        // just as ClosePopUp refused to close. During a fade-out the button has just closed the
        // popup, isOpened_ is false and its callback passes; a second click then gets past this
        // test and is stopped by isClick.
        if (self->IsFading() && self->isOpened_) {
            ZuLogger::LogWarning("[PopupControl]IsFading");
            return;
        }
        if (self->isClick) {
            ZuLogger::LogWarning("[PopupControl]Already Click");
            return;
        }
        // Set before the call, not after: a callback that opens another popup resets the flag
        // through Show, and setting it afterwards would make the new popup refuse its clicks.
        self->isClick = true;
        callback();
    };
}

// --- the template ---

namespace {

pf::SceneObject* Child(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.0f));
    return child;
}

pf::ui::Sprite* Touchable(pf::SceneObject& object, int width, int height, int depth) {
    auto* sprite = object.AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(width, height);
    sprite->SetDepth(depth);
    object.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(width), float(height), 0.0f));
    return sprite;
}

} // namespace

void PopUpControl::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(20);
    pf::SceneObject* shade = Child(root, "Back_Shade", 0.0f, 0.0f);
    // Depth 0 keeps the backdrop behind the frame at 1 and the title and close button at 10. Its
    // size lets it take taps far outside the 700 by 520 frame.
    Touchable(*shade, 4000, 4000, 0);
    shade->AddComponent<pf::ui::EventTrigger>();
    pf::SceneObject* frame = Child(root, "Default", 0.0f, 0.0f);
    auto* bg = Child(*frame, "Bg", 0.0f, 0.0f)->AddComponent<pf::ui::Sprite>();
    bg->SetDimensions(700, 520);
    bg->SetDepth(1);
    auto* title = Child(*frame, "Label_Title", 0.0f, 230.0f)->AddComponent<pf::ui::Label>();
    title->SetDepth(10);
    // Sits in the frame's top right corner: half the frame is 350 by 260, and a 60 unit square
    // centred at 320, 230 spans 290 to 350 and 200 to 260.
    pf::SceneObject* close = Child(*frame, "Btn_Close", 320.0f, 230.0f);
    Touchable(*close, 60, 60, 10);
    close->AddComponent<OvikTweenButton>();
    auto* table = Child(root, "ContentPivot", 0.0f, 50.0f)->AddComponent<pf::ui::Table>();
    table->columns = 1;
    auto* grid = Child(root, "ButtonPivot", 0.0f, -190.0f)->AddComponent<pf::ui::Grid>();
    // Two cells take 640 of the frame's 700 units.
    grid->cellWidth = 320.0f;
    grid->hideInactive = true;
    Child(root, "ButtonGridPivot", 0.0f, -190.0f)->AddComponent<pf::ui::Table>();
    Child(root, "TooltipPivot", 300.0f, 200.0f);
    root.AddComponent<FadeControl>();
    root.AddComponent<PopUpControl>();
}
