#pragma once
// The reveal of one ranked character of the vote ("Vote_Animation"; no
// screen shows it: its entry is Show). While the pictures of other
// characters cycle ("Base Layer.Start"), a touch opens the reveal
// ("Base Layer.Open"): the selected character's picture fills in, a second
// copy fades in over a fading backdrop, the vote count rolls through random
// numbers of its own digit count for 3 s and lands on the real count. A
// touch during the reveal is ignored; a touch after it hides the component,
// which runs the caller's finish callback once.
//
// Decided:
// - The roll's bounds are 64-bit: a 10-digit count rolls up to
//   9,999,999,999 rather than wrapping, and a 19-digit one up to the
//   largest 64-bit count.
// - The template's touch control "Touch" covers the screen and calls
//   OnClickClose.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class Texture;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class Vote_Animation : public pf::ScriptBehaviour {
public:
    using Rank = Duskwarden::Model::VoteCharacterRank;
    static constexpr const char* TEMPLATE_NAME = "Vote_Animation";
    static constexpr const char* RANK_KEY = "{0}위";
    static constexpr const char* VOTE_KEY = "{0} 표";
    static constexpr float ROLL_SECONDS = 3.f;

    static void BuildTemplate(pf::SceneObject& root);

    void Show(const Rank& selected, const std::vector<Rank>& cycling, std::function<void()> finished);
    void OnClickClose();
    void EventStart();
    void EventSkip();
    bool IsPlaying() const;
    bool IsReady() const;

    // Animation events.
    void ChangeFakeCharacter1();
    void ChangeFakeCharacter2();
    void SetSelectedCharacter();
    void charafill();
    void charawhite();
    void whitebg();
    void countvote();
    void soundplay(int effect);
    void skip();

    pf::Texture* GetRandomFakeTexture();
    static int GetNumbLength(std::int64_t number);
    // The roll's bounds for a count: (digits - 1) × 10 to 10^digits - 1.
    static std::pair<std::int64_t, std::int64_t> RollRange(std::int64_t count);

    pf::Ref<pf::ui::TextureWidget> fakeCharacter1, fakeCharacter2, chara, chara_white, whiteback;
    pf::Ref<pf::Animator> anim;
    pf::Ref<pf::ui::Label> votetext, rank, characterName;
    std::int64_t maxvote = 0;
    std::vector<Rank> fakeCharacters;
    std::function<void()> onFinished;
    Rank selectedCharacter;
    bool isOpened = false;
    int nextRandomIndex = 0;
    int beginRandomIndex = 0;
    bool isRandomStarted = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    pf::Routine CharaFill();
    pf::Routine CharaWhite();
    pf::Routine WhiteBg();
    pf::Routine CountVote();
    std::string FinalVoteText() const;
};
