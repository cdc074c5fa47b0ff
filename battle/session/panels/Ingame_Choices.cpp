/*
 * Offers up to three answers to a found clue and carries out the one that is tapped.
 * SetupClueQuestion stores a text and a clue per index; a tap goes through SelectQuestion to
 * ExcuteSelect, which looks the clue up by answer number and then closes the panel. _OnCreate
 * prepares the clues and the button references, so setup has to come after the panel was created:
 * a clue set earlier would be overwritten with NONE.
 */
#include "battle/session/panels/Ingame_Choices.h"

#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

namespace {
constexpr const char* kAnswerNames[Ingame_Choices::kAnswerCount] = {"Select_01", "Select_02", "Select_03"};
}

void Ingame_Choices::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    for (int i = 0; i < kAnswerCount; ++i) {
        pf::SceneObject* answer = pf::CreateChild(root, kAnswerNames[i], pf::TemplateRoot::UI);
        answer->AddComponent<pf::ui::Sprite>();
        answer->AddComponent<pf::BoxCollider>();
        answer->AddComponent<ZuUIButton>();
        // Answer numbers start at 1 while the arrays start at 0: "Select_02" carries 2, and
        // ExcuteSelect reads Clues[1] for it.
        answer->AddComponent<ButtonProperty>()->optionNumber = i + 1;
        pf::CreateChild(*answer, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    root.AddComponent<Ingame_Choices>();
    root.SetActive(false);
}

void Ingame_Choices::_OnCreate() {
    Clues.fill(ClueType::NONE);
    pf::Transform* root = gameObject()->transform();
    for (int i = 0; i < kAnswerCount; ++i) {
        ScenarioSelectBtn& answer = arrSelecBtn[static_cast<std::size_t>(i)];
        pf::Transform* at = root->Find(kAnswerNames[i]);
        // A missing child leaves this answer's references empty; the other answers are still
        // wired.
        if (!at) continue;
        answer.Parent = at->gameObject();
        if (pf::Transform* label = at->Find("Label_Name")) answer.Text = label->gameObject()->GetComponent<pf::ui::Label>();
        if (auto* tap = at->gameObject()->GetComponent<ZuUIButton>()) {
            pf::Ref<ButtonProperty> property(at->gameObject()->GetComponent<ButtonProperty>());
            // The number is read from the property at tap time, and the tap does nothing once the
            // property has been destroyed.
            tap->EventClick([this, property] {
                if (const ButtonProperty* live = property.Get()) SelectQuestion(*live);
            });
        }
    }
}

void Ingame_Choices::SetupClueQuestion(int index, const std::string& text, ClueType clue) {
    ZuLogger::Log(pf::Format("CLUE SETUP {0} :: {1} || {2}", index, text, static_cast<int>(clue)));
    if (index < 0 || index >= kAnswerCount) {
        ZuLogger::LogWarning(pf::Format("[Ingame_Choices.SetupClueQuestion] no answer {0}", index));
        return;
    }
    ScenarioSelectBtn& answer = arrSelecBtn[static_cast<std::size_t>(index)];
    if (answer.Parent) answer.Parent->SetActive(!text.empty());
    // An empty text leaves the old label text on the hidden button, and the clue is stored all the
    // same. Clues and texts outlive a close, so a caller that sets up only index 0 leaves indexes
    // 1 and 2 as the previous setup had them.
    if (answer.Text && !text.empty()) answer.Text->SetText(text);
    Clues[static_cast<std::size_t>(index)] = clue;
}

void Ingame_Choices::SelectQuestion(const ButtonProperty& property) { ExcuteSelect(property.optionNumber); }

void Ingame_Choices::ExcuteSelect(int number) {
    ZuLogger::Log("ExcuteSelect::" + std::to_string(number));
    // The range test comes before the array access: 3 reads Clues[2], while 0 or 4 counts as NONE.
    const ClueType clue =
        number >= 1 && number <= kAnswerCount ? Clues[static_cast<std::size_t>(number - 1)] : ClueType::NONE;
    switch (clue) {
    case ClueType::NONE:
        ZuLogger::Log("NOTHING HAPPEN");
        break;
    case ClueType::PASSCODE:
        ZuLogger::Log("USE PASSCODE");
        if (Ingame_Socket* socket = Ingame_Socket::instance();
            socket && ZuGameManager::Instance().p_modeStatus() != ZuE_GAME_MODE::PASSCODE)
            socket->ShowPassCodeEnter();
        break;
    default:
        break;
    }
    close();
}
