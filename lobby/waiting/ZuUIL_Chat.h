#pragma once
// The room chat: its last lines, newest last, and the caption of its input.
// Lines from players go in through UpdateChat, which shows them as text;
// CreateChat takes the room's own lines, which may carry colour markup.
#include <deque>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class ZuUIL_Chat : public pf::ScriptBehaviour {
public:
    static constexpr std::size_t MAX_LINES = 100;

    void Init();
    // Empties the log and sets the input caption to the invitation to chat.
    void Clear();
    void CreateChat(const std::string& line);
    // "{0} : {1}" with the player's nickname and message as plain text.
    void UpdateChat(const std::string& nick, const std::string& message);

    const std::deque<std::string>& p_lines() const { return lines_; }

    static void BuildTemplate(pf::SceneObject& root);

private:
    void Refresh();

    pf::Ref<pf::ui::Label> logLabel_;
    pf::Ref<pf::ui::Label> inputLabel_;
    std::deque<std::string> lines_;
};
