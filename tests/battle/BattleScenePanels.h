#pragma once
// The battle scene's defeat screen and chat panel, hidden under the main
// camera as the scene keeps them, and the effect layer's siren, for the tests
// that watch a death, a chat line or an area warning reach them.
#include <string>
#include <vector>

#include "battle/panels/ChattingManager.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"

namespace dwtest {

// A panel of type T built hidden by `build` under the main camera, where the
// battle scene keeps its hidden panels, and found there once. Without a main
// camera a stand-in holds it, which gives up its tag afterwards, so a camera
// the test makes later is the main one.
template <class T, class Build>
T* BuildHiddenPanel(const char* name, Build&& build) {
    pf::Camera* main = pf::Camera::Main();
    pf::SceneObject* holder = main ? main->gameObject() : nullptr;
    if (!holder) {
        holder = pf::SceneObject::Create("PanelHolder");
        holder->AddComponent<pf::Camera>();
        holder->SetTag("MainCamera");
    }
    pf::SceneObject* root = pf::CreateChild(*holder, name, pf::TemplateRoot::UI);
    build(*root);
    T* panel = T::inst();
    if (!main) holder->SetTag("Untagged");
    return panel;
}

inline GameOverEffect* BuildDefeatScreen() {
    return BuildHiddenPanel<GameOverEffect>("GameOverEffect",
                                            [](pf::SceneObject& root) { GameOverEffect::BuildTemplate(root); });
}

// "defeat TYPE KILLER" once the screen has started with a reason; empty
// before.
inline std::string DefeatShown() {
    const GameOverEffect* defeat = GameOverEffect::inst();
    if (!defeat || !defeat->IsDoingEffect() || !defeat->p_deadReasonResult()) return {};
    const auto& reason = *defeat->p_deadReasonResult();
    return "defeat " + std::to_string(static_cast<int>(reason.type)) + " " + reason.killerNickName;
}

inline ChattingManager* BuildBattleChat() {
    return BuildHiddenPanel<ChattingManager>("ChattingManager",
                                             [](pf::SceneObject& root) { ChattingManager::BuildTemplate(root); });
}

// The effect layer with a siren of its own, shown, which the restricted-area
// warning shows or hides by where the player stands.
inline pf::SceneObject* BuildRestrictionSiren() {
    pf::SceneObject* root = pf::SceneObject::Create("EffectManager");
    root->SetActive(false);
    EffectManager::BuildLayout(*root);
    root->SetActive(true);
    pf::SceneObject* siren = pf::SceneObject::Create("Siren");
    root->GetComponent<EffectManager>()->sirenObject = pf::Ref<pf::SceneObject>(siren);
    return siren;
}

// A battle chat panel that keeps the lines the match hands it.
struct ChatLineRecorder : ChattingManager {
    struct Line {
        std::string nick, message;
        ChatType type;
        int subType;
    };
    void ChatTextAdd(const std::string& nick, const std::string& message, ChatType chatType, int chatSubType) override {
        lines.push_back({nick, message, chatType, chatSubType});
    }
    std::vector<Line> lines;
};

// Hidden, as the battle scene keeps the chat until it is opened.
inline ChatLineRecorder* BuildChatLineRecorder() {
    ChatLineRecorder* recorder = nullptr;
    BuildHiddenPanel<ChattingManager>("ChattingManager", [&recorder](pf::SceneObject& root) {
        root.SetActive(false);
        recorder = root.AddComponent<ChatLineRecorder>();
    });
    return recorder;
}

} // namespace dwtest
