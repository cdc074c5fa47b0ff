/*
 * Fills and runs the card a player shares from the battle result screen: picture, name, title,
 * rank or team result, and a typed message. The result screen reaches it through the hooks set in
 * FillResultScreenSlots. The rank and the battle result are handed over in advance and kept in
 * static state, which SetInfo later reads for the mode being played. The message is typed into an
 * input field and copied to a label, so a capture can hide the field and keep the text. Closing
 * undoes what showing did and opens the result panel again.
 */
#include "features/shop/share/ZuUIB_Share.h"

#include <utility>

#include "battle/presentation/EndScreenSteps.h"
#include "battle/presentation/SkinRenderer.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordManager.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::PlayMode;

namespace {

template <class T>
pf::Ref<T> Child(pf::Transform* root, const char* name) {
    return pf::Ref<T>(ZuUIComponent::FindComponent<T>(root, name, true));
}

pf::Ref<pf::SceneObject> ChildObject(pf::Transform* root, const char* name) {
    pf::Transform* child = ZuUIComponent::FindChild(root, name);
    return pf::Ref<pf::SceneObject>(child ? child->gameObject() : nullptr);
}

// Without a word manager no text counts as flagged.
bool IsFlagged(const std::string& text) {
    SwearWordManager* words = SwearWordManager::Instance();
    return words && words->IsSwearWordChat(text);
}

// Both arguments are localization keys, also the Korean ones the callers pass. Texts "Solo" and
// "Ranked" would give "Solo (Ranked)".
std::string ModeInfo(const char* modeKey, const char* detailKey) {
    return pf::Format("{0} ({1})", LocalizationDB::LoadText(modeKey), LocalizationDB::LoadText(detailKey));
}

} // namespace

// _OnCreate finds these children by name, so the names here and there must stay the same.
void ZuUIB_Share::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0, 0, 1280, 720, 50);
    pf::SceneObject* picture = Place(root, SKIN_RENDERER, -250, 0);
    pf::CreateChild(*picture, "Live2D", pf::TemplateRoot::UI);
    SkinRenderer::BuildPicture(*picture);
    pf::SceneObject* individual = Place(root, "Individual", 300, 200);
    Caption(*individual, "Label_RankNumber", 0, 0, 52);
    Caption(*individual, "Label_RankBack", 60, 0, 52);
    // Takes the same place as "Individual": SetIndividual and SetTeam each switch one of the two
    // on and the other off, so they do not show together.
    pf::SceneObject* team = Place(root, "Team", 300, 200);
    Caption(*team, "Label_Result", 0, 0, 52);
    Caption(root, "Label_RankInfo", 300, 140, 52);
    Caption(root, "Label_Name", 300, 80, 52);
    // Both title sprites sit on the same spot; their depths, 52 and 53, set which one is in front.
    Place(root, "Sprite_Title", 300, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(52);
    Place(root, "Sprite_Title_Label", 300, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(53);
    Caption(root, "Label_Msg", 300, -120, 52);
    pf::SceneObject* input = Place(root, "Input", 300, -120);
    auto* field = Hit<pf::ui::Sprite>(*input, "Label_Input", 0, 0, 500, 60, 53)->gameObject();
    auto* text = Place(*field, "Label", 0, 0)->AddComponent<pf::ui::Label>();
    text->SetDepth(54);
    field->AddComponent<pf::ui::InputField>()->label = pf::Ref<pf::ui::Label>(text);
    Place(root, SPRITE_QR, 500, -250)->AddComponent<pf::ui::Sprite>()->SetDepth(52);
    for (const auto& [name, x] : {std::pair{BUTTON_CLOSE, 580.f}, std::pair{BUTTON_CAPTURE, 300.f},
                                  std::pair{BUTTON_SHARE, 450.f}})
        Hit<pf::ui::Sprite>(root, name, x, name == BUTTON_CLOSE ? 320.f : -320.f, 120, 80, 54);
    root.AddComponent<ZuUIB_Share>();
    // The card waits hidden until the result screen's share button.
    root.SetActive(false);
}

void ZuUIB_Share::RegisterType() { pf::TypeRegistry::Register<ZuUIB_Share>("ZuUIB_Share"); }

// The card starts inactive, so the search has to include inactive objects or the first Show would
// find nothing.
ZuUIB_Share* ZuUIB_Share::Find() { return pf::FindObjectOfType<ZuUIB_Share>(true); }

// Each hook looks the card up when it is called and keeps no pointer, so the slots can be filled
// before a card exists and hold nothing that could go stale. With no card, show and close do
// nothing and the shown test answers false.
void ZuUIB_Share::FillResultScreenSlots() {
    ResultScreenHooks& hooks = ResultScreenHooks::Get();
    hooks.zuUIShareShow = [] {
        if (ZuUIB_Share* card = Find()) card->Show();
    };
    hooks.zuUIShareIsShown = [] {
        const ZuUIB_Share* card = Find();
        return card && card->IsShown();
    };
    hooks.zuUIShareClose = [] {
        // Closing goes by way of OnBack and not Close, so the refusal in _OnBack during a capture
        // holds for the result screen too.
        if (ZuUIB_Share* card = Find(); card && card->IsShown()) card->OnBack();
    };
    hooks.zuUIBShareSetIndividualRankData = [](std::int32_t rank) { SetIndividualRankData(rank); };
    hooks.zuUIBShareSetBattleResult = [](const BattleResult& result) { SetBattleResult(result); };
}

// Static, as is the battle result: the value can arrive while no card exists, and it stays until
// it is set again or ResetShared runs.
void ZuUIB_Share::SetIndividualRankData(std::int32_t rank) { _individualRank = rank; }

void ZuUIB_Share::SetBattleResult(const BattleResult& result) { _battleResult = result; }

// Returns to the state before any battle: rank 0 and no result, in which case the tournament line
// is not written.
void ZuUIB_Share::ResetShared() {
    _individualRank = 0;
    _battleResult.reset();
}

const char* ZuUIB_Share::RankSuffix(std::int32_t rank) {
    switch (rank) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

void ZuUIB_Share::_OnCreate() {
    pf::Transform* root = transform();
    _individual = ChildObject(root, "Individual");
    _team = ChildObject(root, "Team");
    _rankNumberLabel = Child<pf::ui::Label>(root, "Label_RankNumber");
    _rankBackLabel = Child<pf::ui::Label>(root, "Label_RankBack");
    _resultLabel = Child<pf::ui::Label>(root, "Label_Result");
    _rankInfoLabel = Child<pf::ui::Label>(root, "Label_RankInfo");
    _nameLabel = Child<pf::ui::Label>(root, "Label_Name");
    _msgLabel = Child<pf::ui::Label>(root, "Label_Msg");
    _inputObject = ChildObject(root, "Input");
    _input = Child<pf::ui::InputField>(root, "Label_Input");
    _titleSprite = Child<pf::ui::Sprite>(root, "Sprite_Title");
    _titleLabelSprite = Child<pf::ui::Sprite>(root, "Sprite_Title_Label");
    if (pf::ui::InputField* input = _input.Get()) {
        input->SetDefaultText(LocalizationDB::LoadText(PLACEHOLDER_KEY));
        pf::Ref<ZuUIB_Share> me(this);
        // Runs on a change of the field; the reference is tested because the field's handler list
        // could outlive the card.
        input->onChange.emplace_back([me] {
            if (me) me->OnChangedMsgInputLabel();
        });
    }
}

// Fills the card from the running session and copes with each missing link: without a player the
// name is empty and the picture is left alone, and without a character there is no title.
void ZuUIB_Share::SetInfo() {
    const Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    const auto* character = player ? player->fieldCharacter.get() : nullptr;
    // The nickname is escaped so that characters the label would read as markup appear as the
    // player typed them.
    ZuUIComponent::SetLabel(_nameLabel.Get(),
                            pf::ui::Markup::EscapeSymbols(player ? player->GetMyNickname() : std::string()));
    const ProductDB* products = GameDB::product();
    const ResearcherTitleType* title =
        products && character ? products->FindResearcherTitle(character->researcherTitleCode) : nullptr;
    // A title with code 0 or below counts as no title, just like one the table does not know.
    SetTitleSprite(title && title->p_code() > 0 ? title : nullptr);
    // The skin is set before the mode is handled, because SetIndividual may start the victory
    // motion on this same renderer.
    if (SkinRenderer* renderer = skinRenderer.Get(); renderer && player)
        renderer->SetSkin(player->SkinType(), character && character->activeLive2D, false, true);

    const PlayMode mode = endscreen::CurrentMode();
    switch (mode) {
    case PlayMode::HIDDEN:
    case PlayMode::NORMAL:
    case PlayMode::RANK:
    // The motion is allowed only with a player, the same condition under which the skin was set
    // above.
    case PlayMode::TOURNURMENT: SetIndividual(mode, player != nullptr); break;
    case PlayMode::TEAM:
    case PlayMode::TEAM_PRIVATE: SetTeam(mode); break;
    // Other modes leave both result blocks as they were.
    default: break;
    }
}

void ZuUIB_Share::SetIndividual(PlayMode mode, bool victoryMotion) {
    ZuUIComponent::SetActive(_individual.Get(), true);
    ZuUIComponent::SetActive(_team.Get(), false);
    // The rank is split over two labels: rank 2 puts "2" in one and "nd" in the other.
    ZuUIComponent::SetLabel(_rankNumberLabel.Get(), std::to_string(_individualRank));
    ZuUIComponent::SetLabel(_rankBackLabel.Get(), RankSuffix(_individualRank));
    // Only first place plays the motion.
    if (_individualRank == 1 && victoryMotion)
        if (SkinRenderer* renderer = skinRenderer.Get()) renderer->PlayMotion(VICTORY_MOTION, VICTORY_FADE);
    switch (mode) {
    case PlayMode::HIDDEN: ZuUIComponent::SetLabel(_rankInfoLabel.Get(), ModeInfo("개인전", "SB_SHARE_MODEDETAIL_03")); break;
    case PlayMode::NORMAL: ZuUIComponent::SetLabel(_rankInfoLabel.Get(), ModeInfo("개인전", "SB_SHARE_MODEDETAIL_01")); break;
    case PlayMode::RANK: ZuUIComponent::SetLabel(_rankInfoLabel.Get(), ModeInfo("개인전", "SB_SHARE_MODEDETAIL_02")); break;
    case PlayMode::TOURNURMENT:
        // Without a result the card keeps what it showed last.
        if (_battleResult) {
            const BattleResult& result = *_battleResult;
            // The text takes two values, the name of the league border and the word for the final
            // or the preliminary stage.
            ZuUIComponent::SetLabel(
                _rankInfoLabel.Get(),
                LocalizationDB::StringFormat(
                    "TOURNAMENT_08", Duskwarden::Model::LeagueBorderExtension::GetName(result.tournamentleagueBorder),
                    LocalizationDB::LoadText(result.tournamentFinalStage ? "TOURNAMENT_FINAL" : "TOURNAMENT_PRELIMINARY")));
        }
        break;
    default: break;
    }
}

// Without a team context, or with a result other than win, lose or draw, the result label is not
// written; the mode line below is written either way.
void ZuUIB_Share::SetTeam(PlayMode mode) {
    ZuUIComponent::SetActive(_team.Get(), true);
    ZuUIComponent::SetActive(_individual.Get(), false);
    if (const TeamGameContext* team = endscreen::TeamContext()) {
        switch (team->endResult) {
        case TeamGameContext::TeamResult::WIN: ZuUIComponent::SetLabel(_resultLabel.Get(), LocalizationDB::LoadText("승리")); break;
        case TeamGameContext::TeamResult::LOSE: ZuUIComponent::SetLabel(_resultLabel.Get(), LocalizationDB::LoadText("패배")); break;
        case TeamGameContext::TeamResult::DRAW: ZuUIComponent::SetLabel(_resultLabel.Get(), LocalizationDB::LoadText("무승부")); break;
        default: break;
        }
    }
    // SetInfo calls this for TEAM and TEAM_PRIVATE alone, so the second key stands for the private
    // mode.
    ZuUIComponent::SetLabel(_rankInfoLabel.Get(),
                            ModeInfo("팀대전", mode == PlayMode::TEAM ? "SB_SHARE_MODEDETAIL_01" : "SB_SHARE_MODEDETAIL_03"));
}

// Counterpart of OffUIForCapture: brings back the input field, and the message label even when it
// is empty.
void ZuUIB_Share::OnUIForCapture() {
    ZuUI_Share::OnUIForCapture();
    ZuUIComponent::SetActive(_msgLabel.Get(), true);
    ZuUIComponent::SetActive(_inputObject.Get(), true);
}

// Leaves in the picture only what should be seen there: the input field is always hidden, while
// the message label stays if it has text. With "GG" typed the picture shows "GG"; with nothing
// typed the label goes too.
void ZuUIB_Share::OffUIForCapture() {
    ZuUI_Share::OffUIForCapture();
    if (pf::ui::Label* msg = _msgLabel.Get(); msg && msg->Text().empty()) ZuUIComponent::SetActive(msg, false);
    ZuUIComponent::SetActive(_inputObject.Get(), false);
}

// Each showing starts without a message. The background blur turned on here is turned off in
// _Close, so the two must stay paired.
void ZuUIB_Share::_Show() {
    ZuUIComponent::SetLabel(_msgLabel.Get(), std::string());
    ZuUIComponent::SetActive(_msgLabel.Get(), false);
    if (BackGroundMapEffect* background = BackGroundMapEffect::inst()) background->OnBlurForClickedSnsButton(true);
}

void ZuUIB_Share::OnChangedMsgInputLabel() {
    pf::ui::InputField* input = _input.Get();
    if (!input) return;
    if (!input->Value().empty() && IsFlagged(input->Value()))
        input->Set(std::string(), false);
    // Read after the possible clearing above, so a flagged message ends as an empty, hidden label
    // and its text never reaches the card. Other text is escaped like the nickname, so it cannot
    // act as markup.
    const std::string& text = input->Value();
    ZuUIComponent::SetActive(_msgLabel.Get(), !text.empty());
    ZuUIComponent::SetLabel(_msgLabel.Get(), pf::ui::Markup::EscapeSymbols(text));
}

bool ZuUIB_Share::_OnBack() {
    // The picture being captured must not lose its card.
    if (_calledCaptureScreenshot) return false;
    Close();
    return true;
}

// The field and the label are both cleared here, so the label does not depend on the field's
// change handler running. The result panel is opened last, after the blur is off, and only if
// there is one.
void ZuUIB_Share::_Close() {
    if (pf::ui::InputField* input = _input.Get()) input->Set(std::string(), false);
    ZuUIComponent::SetLabel(_msgLabel.Get(), std::string());
    if (BackGroundMapEffect* background = BackGroundMapEffect::inst()) background->OnBlurForClickedSnsButton(false);
    if (Ingame_Result* result = Ingame_Result::inst()) IngamePanelManager::Instance().openPanel(result);
}
