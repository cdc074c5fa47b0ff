#pragma once
// The big popup's text view: a title and a scrolled text.
#include <string>

#include "platform/engine/Object.h"
#include "ui/lobbykit/BigPopUpView.h"

namespace pf::ui {
class Label;
class ScrollView;
} // namespace pf::ui

class TextView : public BigPopUpView {
public:
    void RequestData(std::function<void(bool)> callback) override;
    void OnOpen() override;
    void OnClose() override;
    // The title and the text; the scroll goes back to its start.
    void SetData(const std::string& title, const std::string& text);

    pf::Ref<pf::ui::Label> title;
    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<pf::ui::Label> desc;

protected:
    void Awake() override;
};
