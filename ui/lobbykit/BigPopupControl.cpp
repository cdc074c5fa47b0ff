/*
 * Switches the big popup between its views and runs the life of a view from opening to closing. A
 * request may start at the control or at a view: a view asked to open while the panel is closed
 * hands over to the control, which opens the panel and calls the view again. Closing works through
 * the scene: the control deactivates a view's object, and the view's OnDisable then clears the
 * isOpend mark and runs OnClose. That mark is the shared state by which the control decides what
 * to hide.
 */
#include "ui/lobbykit/BigPopupControl.h"

#include <array>

#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "ui/base/UiSound.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"

std::string BigPopupCategoryName(BigPopupCategory kind) {
    // Indexed by the enum's number, so the order here must follow the enum: 0 gives "LeagueView",
    // 17 "TextView", and 18 falls through to the text "18".
    static constexpr std::array<const char*, 18> kNames{
        "LeagueView", "MatchingReadyView", "SettingView", "MailListView",         "ProfileView",
        "ItemView",   "MapView",           "MonsterView", "Admin",                "TermsAgree",
        "EventView",  "BanView",           "VoteView",    "BroadcastSettingView", "BroadcastReadyView",
        "ZovuzaPassView", "ZovuzaPassStoryView", "TextView"};
    const int value = static_cast<int>(kind);
    if (value >= 0 && value < static_cast<int>(kNames.size())) return kNames[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

void BigPopupControl::_OnCreate() { SetOption(BigPopup); }

void BigPopupControl::Init() {
    // Cleared first, so that a second Init rebuilds the registry and does not keep refs from the
    // earlier run.
    popupView.clear();
    for (int i = 0; i < transform()->ChildCount(); ++i) {
        BigPopUpView* view = transform()->GetChild(i)->gameObject()->GetComponent<BigPopUpView>();
        if (!view || FindView(view->category)) continue;
        popupView.emplace_back(view);
    }
    closeButton = transform()->Find("Default/CloseButton");
}

BigPopUpView* BigPopupControl::FindView(BigPopupCategory kind) const {
    for (const pf::Ref<BigPopUpView>& view : popupView)
        if (view && view->category == kind) return view.Get();
    return nullptr;
}

void BigPopupControl::open(BigPopupCategory kind) {
    // Runs before the lookup, which is why an unknown kind still hides what was showing.
    ResetView();
    BigPopUpView* view = FindView(kind);
    if (!view) {
        ZuLogger::LogError("[BigPopUpControl.open] view is null / " + BigPopupCategoryName(kind));
        return;
    }
    // Must come before view->Open(): a view that finds the panel closed calls back into this
    // method, so isOpened has to be set by then.
    Lobby_PanelBase::open();
    ZuLogger::DebugHighlight("[open view] " + view->gameObject()->Name());
    view->Open();
}

BigPopUpView* BigPopupControl::GetBigPopupInst(BigPopupCategory kind) const {
    if (BigPopUpView* view = FindView(kind)) return view;
    ZuLogger::LogError("[BigPopupControl.GetBigPopupInst] View instance is null");
    return nullptr;
}

std::string BigPopupControl::TypeNameOf(const std::type_info& type) {
    if (const pf::TypeInfo* info = pf::TypeRegistry::Find(type)) return info->Name();
    // The fallback is the implementation's own type name, which may be mangled; it serves for the
    // log text.
    return type.name();
}

void BigPopupControl::LogMissingType(const std::string& typeName) {
    ZuLogger::LogError("[BigPopupControl.GetBigPopupInst<" + typeName + ">] View instance is null");
}

void BigPopupControl::OnClickClose() {
    ZuLogger::DebugHighlight("[OnClickClose] ");
    // A copy: a view's close hook may change what is registered.
    const std::vector<pf::Ref<BigPopUpView>> views = popupView;
    for (const pf::Ref<BigPopUpView>& view : views) {
        if (!view || !view->isOpend) continue;
        ZuLogger::DebugHighlight("[close view] " + view->gameObject()->Name());
        // isOpend is not touched here; the view's OnDisable clears it, so a later ResetView passes
        // this view over.
        view->gameObject()->SetActive(false);
    }
    close();
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE);
}

void BigPopupControl::SetActiveCloseButton(bool active) {
    if (closeButton) closeButton->gameObject()->SetActive(active);
}

void BigPopupControl::ReturnBack() {
    if (IsOpened(false)) OnClickClose();
}

// The argument has no effect: both values give the plain isOpened flag.
bool BigPopupControl::IsOpened(bool /*includeFading*/) const { return isOpened; }

void BigPopupControl::OnClose() { ResetView(); }

void BigPopupControl::ResetView() {
    const std::vector<pf::Ref<BigPopUpView>> views = popupView;
    for (const pf::Ref<BigPopUpView>& view : views)
        if (view && view->isOpend) view->gameObject()->SetActive(false);
}

void BigPopUpView::Open() {
    isDoingAction_ = false;
    BigPopupControl* popup = BigPopupControl::inst();
    if (popup && !popup->IsOpened(false)) {
        // The control looks the view up by category, so the one that opens is the first registered
        // of that category, not necessarily this object.
        popup->open(category);
        return;
    }
    gameObject()->SetActive(true);
    // Set before the request, because a failed reply hides the object and OnDisable ignores a view
    // without the mark. OnClose can therefore run without an OnOpen before it.
    isOpend = true;
    pf::Ref<BigPopUpView> self(this);
    RequestData([self](bool success) {
        if (!self) return;
        if (success) {
            self->OnOpen();
            return;
        }
        self->gameObject()->SetActive(false);
        ZuLogger::LogError("[BigPopUpView.Open] response is error");
    });
}

void BigPopUpView::OnDisable() {
    // A view that never opened has nothing to close.
    if (!isOpend) return;
    // Cleared before SetActive(false), so that an OnDisable triggered by that call returns early
    // and OnClose runs once.
    isOpend = false;
    if (gameObject()->ActiveSelf() && gameObject()->ActiveInHierarchy()) gameObject()->SetActive(false);
    OnClose();
}
