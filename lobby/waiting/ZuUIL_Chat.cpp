#include "lobby/waiting/ZuUIL_Chat.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "startup/TemplateParts.h"

void ZuUIL_Chat::Init() {
    if (pf::SceneObject* log = ZuObjectFinder::FindChild(gameObject(), "Label_Log"))
        logLabel_ = pf::Ref<pf::ui::Label>(log->GetComponent<pf::ui::Label>());
    if (pf::SceneObject* input = ZuObjectFinder::FindChild(gameObject(), "Label_Input"))
        inputLabel_ = pf::Ref<pf::ui::Label>(input->GetComponent<pf::ui::Label>());
}

void ZuUIL_Chat::Clear() {
    lines_.clear();
    Refresh();
    if (inputLabel_) inputLabel_.Get()->SetText(LocalizationDB::Dynamic("대화를 할 수 있습니다."));
}

void ZuUIL_Chat::CreateChat(const std::string& line) {
    lines_.push_back(line);
    while (lines_.size() > MAX_LINES) lines_.pop_front();
    Refresh();
}

void ZuUIL_Chat::UpdateChat(const std::string& nick, const std::string& message) {
    CreateChat(pf::ui::Markup::EscapeSymbols(nick) + " : " + pf::ui::Markup::EscapeSymbols(message));
}

void ZuUIL_Chat::Refresh() {
    if (!logLabel_) return;
    std::string text;
    for (const std::string& line : lines_) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    logLabel_.Get()->SetText(std::move(text));
}

void ZuUIL_Chat::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Caption(root, "Label_Log", 0, 0, 20);
    Caption(root, "Label_Input", 0, -150, 20);
}
