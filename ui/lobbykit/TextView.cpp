/*
 * Shows a title above a scrolling text, with a sound on opening and closing. Awake finds the parts
 * by their paths, and SetData fills those it found.
 */
#include "ui/lobbykit/TextView.h"

#include "core/app/ZuObjectFinder.h"
#include "core/sound/SoundEnums.h"
#include "ui/base/UiSound.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

void TextView::Awake() {
    title = ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "Title");
    scrollView = ZuObjectFinder::FindComponent<pf::ui::ScrollView>(transform(), "Scroll View");
    desc = ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "Scroll View/Table/Desc");
}

void TextView::RequestData(std::function<void(bool)> callback) {
    // There is nothing to fetch, so success is reported at once, before this call returns.
    if (callback) callback(true);
}

void TextView::OnOpen() { dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN); }

void TextView::OnClose() { dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE); }

void TextView::SetData(const std::string& titleText, const std::string& text) {
    if (title) title->SetText(titleText);
    if (desc) desc->SetText(text);
    // Done after the text is replaced, so the new text doesn't open at the previous one's scroll
    // position.
    if (scrollView) scrollView->ResetPosition();
}
