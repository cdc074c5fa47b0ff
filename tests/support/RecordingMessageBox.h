#pragma once
// A global message box for tests: records every box it is asked for, with
// the handler, so the test can read what was shown and give the answer.
// Register it as the UI manager's G_MessageBox (and as its p_s_messageBox
// where the code under test reaches it there). Header only: the suites that
// include it all link core.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/ScriptBehaviour.h"

namespace dwtest {

class RecordingMessageBox : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IMessageBox {
public:
    // Which of the box's four calls was made.
    enum class Call {
        Message,           // ShowMessage: message and title as given
        GameText,          // ShowMessageFromGameText(key): the message is a key
        GameTextWithTitle, // ShowMessageFromGameText(key, titleKey): both are keys
        Custom,            // ShowCustomMessage: texts, with the two button texts
    };
    struct Shown {
        Call call = Call::Message;
        std::string message; // the text, or the message key of a game-text box
        std::string title;   // the text, or the title key; empty when none was given
        std::string ok;      // the button texts of a custom box; empty otherwise
        std::string cancel;
        ZuE_MESSAGE_BOX_TYPE type = ZuE_MESSAGE_BOX_TYPE::None;
        Callback_MESSAGE_BOX handler;

        // Whether the box looks the message up in the text database.
        bool fromGameText() const { return call == Call::GameText || call == Call::GameTextWithTitle; }
        // "text" (ShowMessage), "key" (either game-text call) or "custom".
        std::string form() const {
            if (fromGameText()) return "key";
            return call == Call::Custom ? "custom" : "text";
        }
    };

    void ShowMessage(const std::string& message, const std::string& title, ZuE_MESSAGE_BOX_TYPE type,
                     Callback_MESSAGE_BOX handler) override {
        Record({Call::Message, message, title, "", "", type, std::move(handler)});
    }
    void ShowMessageFromGameText(const std::string& key, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler) override {
        Record({Call::GameText, key, "", "", "", type, std::move(handler)});
    }
    void ShowMessageFromGameText(const std::string& key, const std::string& titleKey, ZuE_MESSAGE_BOX_TYPE type,
                                 Callback_MESSAGE_BOX handler) override {
        Record({Call::GameTextWithTitle, key, titleKey, "", "", type, std::move(handler)});
    }
    void ShowCustomMessage(const std::string& message, const std::string& title, const std::string& okText,
                           const std::string& cancelText, ZuE_MESSAGE_BOX_TYPE type,
                           Callback_MESSAGE_BOX handler) override {
        Record({Call::Custom, message, title, okText, cancelText, type, std::move(handler)});
    }

    // The last box asked for; fails the test (and answers an empty box) when
    // none was.
    const Shown& Last() const {
        static const Shown none;
        EXPECT_FALSE(shown.empty()) << "no message box was asked for";
        return shown.empty() ? none : shown.back();
    }
    // Answers the last box as its button `answer` would; a box without a
    // handler takes the answer and nothing happens.
    void AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (shown.empty()) {
            ADD_FAILURE() << "no message box to answer";
            return;
        }
        // A copy: the handler may ask for the next box, which grows `shown`.
        Callback_MESSAGE_BOX handler = shown.back().handler;
        if (handler) handler(answer);
    }
    // The messages (texts or keys) in the order they were asked for.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const Shown& s : shown) out.push_back(s.message);
        return out;
    }

    std::vector<Shown> shown;

protected:
    // Told of each box once it is recorded: for a test's subclass that notes
    // more (the order against other fakes, say).
    virtual void OnShown(const Shown&) {}

private:
    void Record(Shown entry) {
        shown.push_back(std::move(entry));
        OnShown(shown.back());
    }
};

} // namespace dwtest
