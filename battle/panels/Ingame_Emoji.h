#pragma once
// The emoji picker of the battle HUD: a tap sends one emoji of the player's
// emoticon set through the chat, at most kMaxPerWindow within a window of a
// little over kWindowSeconds that opens with the first emoji; further taps
// in the window only leave a warning line. An emoji whose sprite name holds
// "Comeon" carries the area the player stands in.
//
// The picker object opens and closes with a tap on "More/closeArea"; the
// back key closes it.
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Sprite;
} // namespace pf::ui

// One emoji button: its kind (the first part of its sprite name) and picture.
class EmojiProperty : public pf::ScriptBehaviour {
public:
    std::string type;
    pf::Ref<pf::ui::Sprite> sprite;

    // The picture of this kind in the emoticon set `emojiName`.
    void Init(const std::string& emojiName);
};

class Ingame_Emoji : public ComponentInstance<Ingame_Emoji>, public dw::IBackKeyTarget {
public:
    static constexpr int kMaxPerWindow = 2;
    static constexpr float kWindowSeconds = 5.f;

    // The picker "SelectEmoji" with one button per kind in `types` (each with
    // its picture "Sprite"), and the toggle area "More/closeArea".
    static void BuildContent(pf::SceneObject& root, const std::vector<std::string>& types);

    pf::Ref<pf::SceneObject> selectEmojiPanel;
    std::vector<pf::Ref<EmojiProperty>> emojis;

    bool IsOpen() const;
    void OpenSelectEmoji();
    void CloseSelectEmoji();
    void OnClickEmoji(pf::ui::Sprite* sprite);

    int EmojiStack() const { return emojiStack_; }
    bool TimerIsEnabled() const { return timerIsEnabled_; }

    // --- dw::IBackKeyTarget ---
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

protected:
    void _OnCreate() override;

private:
    pf::Routine StartDelayEmoji();

    int emojiStack_ = 0;
    bool timerIsEnabled_ = false;
    float timer_ = 0.f;
    bool initialized_ = false;
};
