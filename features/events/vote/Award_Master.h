#pragma once
// The older three-card result panel ("Award_Master", of the lobby panel
// kit): the same final result show as the result screen for exactly three
// characters. SetData with the final result's records opens it; a second
// after its fade-in it plays "Start", whose clip calls the count. The leader
// (the highest tenth-day value) counts its own curve, the other two count
// the leader's; a card stops, greyed with a stamp, once past its own tenth
// day; the leader's stop waits 3 s and plays "End". The close button closes
// the panel, and the back key does while it shows.
//
// Decided:
// - Tenth-day values that tie are placed in the ranking's order: the earlier
//   ranked takes the higher place, so a tie at the top still has a leader.
// - A skip stops the cards' counts and "End" plays once an opening.
// - Phase records outside 1 to 6 are left out, not written past the six
//   phases.
// - The winner is the character of the first phase record; with no phase
//   record there is none (no picture, name or title).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/events/vote/VoteShow.h"
#include "net/api/VoteApi.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/lobbykit/Lobby_Panel.h"

namespace pf {
class Animator;
class ParticleSystem;
class Transform;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class Award_Character : public pf::ScriptBehaviour {
public:
    void SetData(int index);
    void startvote();
    void stopcount();
    int GetDays() const { return days; }
    bool p_stopped() const { return stopped; }

    int idx = 0;
    std::vector<std::int64_t> vote;
    float duration = 0.5f;
    float fill = 1.f;
    pf::Ref<pf::ui::TextureWidget> tex;
    pf::Ref<pf::ui::Label> label;
    double myvote = 0.0;
    int days = 1;

    void Update() override;

private:
    pf::Routine votestart(int day);
    pf::Routine voteresult();
    bool stopped = false;
};

class Award_Days : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    pf::Ref<pf::ui::Label> days;
};

class Award_TotalVote : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    pf::Routine totalvalue();
    pf::Ref<pf::ui::Label> total_text;
};

class Award_EndGraph : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    pf::Routine graphanimation();

    int award_number = 0;
    float speed = 1.f;
    std::int64_t vote_fin = 0;
    double vote = 0.0;
    double vote_per = 0.0;
    pf::Ref<pf::Transform> graph_tr;
    pf::Ref<pf::ui::Label> voteCount_label, rank_label;
};

class Award_Font : public pf::ScriptBehaviour {
public:
    static constexpr const char* FONT = "Fonts/Roboto-Medium";
    void OnEnable() override;
    pf::Ref<pf::ui::Label> label;

private:
    bool _fontSet = false;
};

class Award_Master : public Lobby_Panel<Award_Master> {
public:
    static constexpr const char* TEMPLATE_NAME = "Award_Master";
    static constexpr int CARDS = 3;
    static constexpr int PHASES = 6;
    static constexpr int LAST_DAY = 10;
    static constexpr float START_DELAY = 1.f;
    static constexpr float RESULT_WAIT = 3.f;

    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::vector<VoteResultEffect>& list);
    void SetFinalCharacterInfo(std::int32_t characterNumber);
    void StartAnimation();
    void PlayAnimation(const std::string& name);
    void skip();
    void reset();
    const std::vector<std::int64_t>* GetVoteResult(int index) const;
    void SetVote(int index, std::int64_t count);
    void UpdateAwardVoteLabel(int index, std::int64_t count);
    void UpdateAwardVoteLabel_Simple(int index, const std::string& text);
    void SetAwardObj(int place, int cardIndex);
    bool IsEqualFor1stAwardObjName(const std::string& name) const;
    // The leader stopped: after the wait the sounds stop and "End" plays.
    void BeginResult();

    // Animation events.
    void votestart();
    void soundfx(int effect);
    void loopfx(int effect) { (void)effect; }
    void playfx();
    void playvoice();
    void ring();
    void ringring();

    float duration = 0.5f;
    float movespeed = 1.f;
    std::vector<std::vector<std::int64_t>> vote_results;
    std::array<double, PHASES> champ_vote{};
    double champ_totalvote = 0.0;
    std::array<int, PHASES> champ_award{};
    std::array<std::int64_t, CARDS> character_votes{};
    int days = 1;
    std::vector<Award_Character*> award_characters;
    pf::Ref<pf::ui::Label> totalvote_label, wintext_label, subject_name_label;
    pf::Ref<pf::ui::TextureWidget> subject_cha_texture;
    pf::Ref<pf::Animator> anim;
    pf::Ref<pf::ParticleSystem> particle;
    std::array<pf::Ref<pf::SceneObject>, CARDS> award_objs{};
    std::vector<std::int64_t> kingvote;
    std::int32_t subject_num = 0;
    pf::Ref<pf::SceneObject> close_btn_obj;

    bool p_endPlayed() const { return _stage.EndPlayed(); }

    void LateUpdate() override;
    void ReturnBack() override;

protected:
    void _OnCreate() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    pf::Routine DelayedStart();
    vote_show::Stage _stage{RESULT_WAIT};
};
