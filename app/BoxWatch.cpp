/*
 * Runs once after each frame: it first clicks the objects named for pressing, then walks the
 * message boxes, reports each new request and clicks a button when an answer is set. Both halves
 * compare the screen with what the previous frames left in the maps, so one appearance yields one
 * line. Entries are reset or erased once the object or box is hidden, which makes its next
 * appearance count as new.
 */
#include "app/BoxWatch.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "ui/ZuMessageBoxInfo.h"
#include "ui/ZuUIG_MessageBox.h"

namespace app {

namespace {

pf::SceneObject* ShownButton(pf::SceneObject* box, const char* name) {
    pf::SceneObject* button = ZuObjectFinder::FindChild(box, name);
    return button && button->ActiveInHierarchy() ? button : nullptr;
}

// The label's text as one line: a line break shows as "\n".
std::string LabelText(pf::SceneObject* box, const char* name) {
    auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(box, name, false);
    // A missing or hidden label gives an empty text, so the box line still prints, with nothing in
    // that place.
    if (!label || !label->gameObject()->ActiveInHierarchy()) return {};
    std::string line;
    for (char c : label->Text()) {
        if (c == '\n') line += "\\n";
        else if (c != '\r') line += c;
    }
    return line;
}

} // namespace

void BoxWatch::Press(std::vector<std::string>& lines) {
    for (const std::string& name : press_) {
        pf::SceneObject* shown = nullptr;
        pf::VisitLoadedObjects(false, [&](pf::SceneObject* o) {
            if (o->Name() == name && o->ActiveInHierarchy()) shown = o;
            return shown == nullptr;
        });
        if (!shown) {
            // Rearms the name: shown in frames 5 to 7, hidden in 8 and back in 9, it is clicked in
            // 5 and 9 only.
            pressed_[name] = false;
            continue;
        }
        if (pressed_[name]) continue;
        pressed_[name] = true;
        lines.push_back("pressed " + name);
        pf::ui::UiCamera::Notify(shown, pf::ui::UiEventKind::Click);
    }
}

void BoxWatch::AfterFrame(std::vector<std::string>& lines) {
    Press(lines);
    // Named presses have already run by here; they need neither printing nor an answer.
    if (!print_ && answer_.empty()) return;
    // No box on screen anywhere: what the walk below would do is forget the
    // boxes it passes, and that needs no walk of every scene each frame.
    const auto& existing = ZuUIG_MessageBox::Existing();
    if (std::none_of(existing.begin(), existing.end(),
                     [](const ZuUIG_MessageBox* box) { return box->gameObject() && box->p_isShowing(); })) {
        for (const ZuUIG_MessageBox* box : existing) {
            seen_.erase(box);
            answered_.erase(box);
        }
        return;
    }
    for (ZuUIG_MessageBox* box : pf::FindObjectsOfType<ZuUIG_MessageBox>(true)) {
        if (!box->p_isShowing()) {
            // Forgotten once hidden: its next request is new even where it reuses the address.
            seen_.erase(box);
            answered_.erase(box);
            continue;
        }
        pf::SceneObject* go = box->gameObject();
        pf::SceneObject* ok = ShownButton(go, "BTN_OK");
        pf::SceneObject* cancel = ShownButton(go, "BTN_Cancel");
        const std::weak_ptr<const ZuMessageBoxInfo> request = box->p_currentRequest();
        const std::weak_ptr<const ZuMessageBoxInfo>& last = seen_[box];
        // Compares ownership, not addresses: the stored weak pointer keeps the old control block
        // allocated, so a later request cannot pass for it. A box seen for the first time has an
        // empty entry, which differs from any owned request.
        const bool fresh = last.owner_before(request) || request.owner_before(last);
        if (fresh) {
            seen_[box] = request;
            answered_[box] = false;
            if (print_) {
                std::string line = "box \"" + LabelText(go, "Label_TitleMessage") + "\": " + LabelText(go, "Label_Message");
                if (ok) line += " [OK]";
                if (cancel) line += " [Cancel]";
                lines.push_back(std::move(line));
            }
        }
        if (answer_.empty()) continue;
        // Any answer but "ok" prefers Cancel; with "cancel" and only OK shown, OK is clicked and
        // the line reads "answered OK".
        pf::SceneObject* press = answer_ == "ok" ? (ok ? ok : cancel) : (cancel ? cancel : ok);
        if (!press) continue;
        // Limits the line to one per request; the click below repeats each frame while the box
        // shows.
        if (!answered_[box]) {
            answered_[box] = true;
            lines.push_back(std::string("answered ") + (press == ok ? "OK" : "Cancel"));
        }
        pf::ui::UiCamera::Notify(press, pf::ui::UiEventKind::Click);
    }
}

} // namespace app
