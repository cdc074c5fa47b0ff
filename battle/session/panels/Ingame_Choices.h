#pragma once
// The answers to a clue a search found: up to three buttons, each with the
// effect of its answer. Only the pass code answer does something: it opens
// the pass code entry of the island's system, unless it is already open.
// Any answer closes the panel.
#include <array>
#include <cstdint>
#include <string>

#include "battle/session/panels/Ingame_Panel.h"

class ButtonProperty;
namespace pf::ui {
class Label;
} // namespace pf::ui

class Ingame_Choices : public Ingame_Panel<Ingame_Choices> {
public:
    enum class ClueType : std::int32_t {
        NONE = 0,
        PASSCODE = 1,
        FIND_ITEM_GUN = 2,
        FIND_ITEM_BOW = 3,
        FIND_ITEM_THROW = 4,
        FIND_ITEM_BLADE = 5,
        FIND_ITEM_STAB = 6,
        FIND_ITEM_BLUNT = 7,
        FIND_ITEM_PUNCH = 8,
        GET_EXP = 9,
    };
    struct ScenarioSelectBtn {
        pf::Ref<pf::SceneObject> Parent;
        pf::Ref<pf::ui::Label> Text;
    };
    static constexpr int kAnswerCount = 3;

    // The tree ("UI/Ingame_Choices"): "Select_01" to "Select_03", each a
    // button with its answer number and the label "Label_Name". The object
    // starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // Answer index + 1 (index 0 to 2) shows the text, hidden when it is
    // empty, and takes the clue. Other indexes are logged and ignored.
    void SetupClueQuestion(int index, const std::string& text, ClueType clue);
    // The tap on an answer: its button's optionNumber is the answer number.
    void SelectQuestion(const ButtonProperty& property);
    // Answer 1 to 3; any other number only closes the panel.
    void ExcuteSelect(int number);

    ClueType p_clue(int index) const { return Clues.at(static_cast<std::size_t>(index)); }
    const ScenarioSelectBtn& p_answer(int index) const { return arrSelecBtn.at(static_cast<std::size_t>(index)); }

protected:
    void _OnCreate() override;

private:
    pf::Ref<pf::SceneObject> objSelect;
    std::array<ClueType, kAnswerCount> Clues{};
    std::array<ScenarioSelectBtn, kAnswerCount> arrSelecBtn{};
};
