#pragma once
// The battle result share card ("UI/ZuUIB_Share" in the battle scene): the
// player's character in its skin, nickname and researcher title, the rank or
// the team result with the mode, and a short message the player may type,
// over the share card base's capture, share and close buttons.
//
// The result screen reaches it through its share slots (filled in
// RegisterFeaturesShop): it hands over the rank and the result as they
// arrive, opens the card from its share button and closes it by the back key.
//
// - SetInfo fills the card from the battle session: the individual modes
//   (HIDDEN, NORMAL, RANK, TOURNURMENT) show the rank and its suffix ("st"
//   for 1 with the "victory" motion, "nd" for 2, "rd" for 3, "th" for any
//   other, 11 and 22 too); the team modes (TEAM, TEAM_PRIVATE) show the team
//   result; other modes change neither part.
// - The message: a flagged word empties the input; the message label shows
//   the input's text exactly when it holds any. The capture hides the input
//   and an empty message label, so the picture carries the message as text.
// - Back during a capture keeps the card open; otherwise it closes the card,
//   lifts the background's darkening and opens the result screen again.
//
// Decided:
// - The rank and the result are held once for every card and stay until the
//   next result replaces them, so a card made after the result arrived still
//   shows it.
// - The nickname and the message are written with the labels' markup
//   escaped: the picture shows what was typed, never a colour code.
// - The back key of the result screen goes through OnBack, so it cannot end
//   a capture half way.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records/BattleRecords.h"
#include "features/shop/share/ZuUI_Share.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
class Label;
} // namespace ui
} // namespace pf

class ZuUIB_Share : public ZuUI_Share {
public:
    static constexpr const char* TEMPLATE_NAME = "UI/ZuUIB_Share";
    static constexpr const char* PLACEHOLDER_KEY = "SB_RESULT_GUIDE_01";
    static constexpr const char* VICTORY_MOTION = "victory";
    static constexpr float VICTORY_FADE = 0.03f;

    static void BuildTemplate(pf::SceneObject& root);
    static void RegisterType();
    // The first card of the loaded scenes, hidden ones included; none when
    // the scene holds none.
    static ZuUIB_Share* Find();
    // The result screen's share slots.
    static void FillResultScreenSlots();

    static void SetIndividualRankData(std::int32_t rank);
    static void SetBattleResult(const Duskwarden::Model::BattleResult& result);
    static std::int32_t p_individualRank() { return _individualRank; }
    static const std::optional<Duskwarden::Model::BattleResult>& p_battleResult() { return _battleResult; }
    // Forgets the held rank and result (a new run of the client, the tests).
    static void ResetShared();
    // The ordinal suffix the card writes after a rank.
    static const char* RankSuffix(std::int32_t rank);

    void OnUIForCapture() override;
    void OffUIForCapture() override;
    // Bound to the input's change.
    void OnChangedMsgInputLabel();

    pf::SceneObject* p_individual() const { return _individual.Get(); }
    pf::SceneObject* p_team() const { return _team.Get(); }
    pf::ui::Label* p_rankNumberLabel() const { return _rankNumberLabel.Get(); }
    pf::ui::Label* p_rankBackLabel() const { return _rankBackLabel.Get(); }
    pf::ui::Label* p_resultLabel() const { return _resultLabel.Get(); }
    pf::ui::Label* p_rankInfoLabel() const { return _rankInfoLabel.Get(); }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_msgLabel() const { return _msgLabel.Get(); }
    pf::SceneObject* p_inputObject() const { return _inputObject.Get(); }
    pf::ui::InputField* p_input() const { return _input.Get(); }
    pf::ui::Sprite* p_titleSprite() const { return _titleSprite.Get(); }
    SkinRenderer* p_skinRenderer() const { return skinRenderer.Get(); }

protected:
    void SetInfo() override;
    void _OnCreate() override;
    void _Show() override;
    void _Close() override;
    bool _OnBack() override;

private:
    void SetIndividual(Duskwarden::Model::PlayMode mode, bool victoryMotion);
    void SetTeam(Duskwarden::Model::PlayMode mode);

    inline static std::int32_t _individualRank = 0;
    inline static std::optional<Duskwarden::Model::BattleResult> _battleResult;

    pf::Ref<pf::SceneObject> _individual;
    pf::Ref<pf::SceneObject> _team;
    pf::Ref<pf::ui::Label> _rankNumberLabel;
    pf::Ref<pf::ui::Label> _rankBackLabel;
    pf::Ref<pf::ui::Label> _resultLabel;
    pf::Ref<pf::ui::Label> _rankInfoLabel;
    pf::Ref<pf::ui::Label> _msgLabel;
    pf::Ref<pf::SceneObject> _inputObject;
    pf::Ref<pf::ui::InputField> _input;
};
