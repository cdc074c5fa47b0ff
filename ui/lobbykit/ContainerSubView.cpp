/*
 * Ties a page's active flag to its tab button in both directions: selecting the tab shows the
 * page, and showing the page from code pushes the tab. The flag stops the two from calling each
 * other endlessly.
 */
#include "ui/lobbykit/ContainerSubView.h"

#include "core/log/ZuLogger.h"
#include "platform/ui/EventDelegate.h"
#include "ui/studio/OvikTabButton.h"

void ContainerSubView::Init() {
    if (!tab) {
        ZuLogger::LogError(gameObject()->Name() + "'s tab is null");
        return;
    }
    // The handlers hold a ref and test it, since the button may still fire after the page is gone.
    pf::Ref<ContainerSubView> self(this);
    pf::ui::EventDelegate::Add(tab->onSelect, pf::ui::EventDelegate([self] {
                                   if (self) self->Show();
                               }));
    pf::ui::EventDelegate::Add(tab->onDeselect, pf::ui::EventDelegate([self] {
                                   if (self) self->Close();
                               }));
    OnInit();
}

void ContainerSubView::Show() {
    if (!tab || active) return;
    // Set before PushButton, whose select event can lead back into Show; that inner call then
    // returns at once and OnShow runs once.
    active = true;
    tab->PushButton();
    OnShow();
}

void ContainerSubView::Close() {
    if (!active) return;
    active = false;
    OnClose();
}
