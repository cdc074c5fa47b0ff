/*
 * Fills a grid with one item per character the player may vote for, shows the chosen one large and
 * hands its skin code to the voting popup. SetData turns the server's character numbers into
 * default skins for the scroll view, whose items each show one skin. A click on an item goes back
 * through ZuUIManager to SelectCharacter, and the vote button reads the code stored there.
 * _ChangeScene starts the schedule watch; _CloseScene stops it and drops the selection, so a
 * choice does not outlive one visit.
 */
#include "features/events/vote/ZuUIL_Vote_Voting.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/events/vote/ZuUIL_Vote_Voting_Popup.h"
#include "features/events/vote/ZuVoteManager.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

namespace {

constexpr const char* kVotingMaskShader = "Unlit/Transparent Masked";
constexpr const char* kVotingMaskImage = "256";
constexpr float kVotingWatchPeriod = 1.f;

// With no message box at hand the text is dropped silently, so nothing after the call may depend
// on the player having seen it.
void VotingShowOk(const char* key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

} // namespace

// ---------------------------------------------------------------- one character

void ZuUIL_Vote_Voting_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(160, 220);
    // Depths run upward from here: back 6, picture 7, labels 8, selection mark 9. A new part needs
    // a depth that keeps the mark on top.
    back->SetDepth(6);
    // Same size as the back sprite, so the whole card takes the click.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(160.f, 220.f, 0.f));
    Place(root, "Texture_Character", 0, 10)->AddComponent<pf::ui::TextureWidget>()->SetDepth(7);
    Caption(root, "Label_Number", -50, 90, 8);
    Caption(root, "Label_Name", 0, -90, 8);
    Place(root, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(9);
    root.AddComponent<ZuUIL_Vote_Voting_Item>();
}

void ZuUIL_Vote_Voting_Item::_Init() {
    pf::SceneObject* go = gameObject();
    // The click handler holds a pf::Ref and tests it at each call, because the button may outlast
    // the item.
    pf::Ref<ZuUIL_Vote_Voting_Item> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClick_Btn();
    });
    if (pf::ui::TextureWidget* texture = ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false)) {
        if (pf::Shader* shader = pf::Shader::Find(kVotingMaskShader)) {
            // Each item makes its own material because SetData writes the item's crop rect into
            // it; with a shared one, the last item filled would set the crop for all.
            _material = pf::Material::Create(shader);
            if (auto* resources = dw::RoleOf<dw::CoreResources>())
                _material->SetTexture("_Mask", resources->LoadTexture2D(kVotingMaskImage, false));
            texture->SetMaterial(_material);
        } else {
            ZuLogger::LogWarning(std::string("[ZuUIL_Vote_Voting_Item] no shader ") + kVotingMaskShader);
        }
    }
    ZuObjectFinder::FindComponent(go, "Label_Number", _numberLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _nameLabel, false);
    _selectedObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Selected"));
}

void ZuUIL_Vote_Voting_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing; the item then
    // keeps what it showed before.
    const CharacterSkinData* skin = std::any_cast<CharacterSkinData>(&data);
    if (!skin) return;
    _skinData = *skin;
    const std::int32_t skinCode = skin->p_skinCode();
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) {
        texture->SetMainTexture(CharacterDB::GetSkinTexture(skinCode, false));
        const pf::Rect rect = CharacterDB::GetVoteVotingItemRect(skinCode);
        // The crop goes to the widget and into the material that carries the mask. Both have to
        // get the same rect, or picture and mask would be laid out differently.
        texture->SetUvRect(rect);
        if (_material) {
            _material->SetFloat("_UVRectX", rect.x);
            _material->SetFloat("_UVRectY", rect.y);
            _material->SetFloat("_UVRectWidth", rect.width);
            _material->SetFloat("_UVRectHeight", rect.height);
        }
        texture->MarkAsChanged();
    }
    // An unknown character class gives empty labels, so a reused item does not keep the name of
    // the character it showed earlier.
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = characters ? characters->Find(skin->p_characterClass()) : nullptr;
    ZuUIComponent::SetLabel(_numberLabel.Get(), row ? row->Code() : std::string());
    ZuUIComponent::SetLabel(_nameLabel.Get(), row ? row->Name() : std::string());
    // The mark is set again with the data, since an item that now shows another character may
    // still carry the mark of the previous one.
    ZuUIComponent::SetActive(_selectedObj.Get(), IsSelectedItem());
}

void ZuUIL_Vote_Voting_Item::_SelectItem(bool isSelected) { ZuUIComponent::SetActive(_selectedObj.Get(), isSelected); }

void ZuUIL_Vote_Voting_Item::_Clear() {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(nullptr);
    ZuUIComponent::SetLabel(_numberLabel.Get(), "");
    ZuUIComponent::SetLabel(_nameLabel.Get(), "");
    ZuUIComponent::SetActive(_selectedObj.Get(), false);
    // With no skin data the click handler returns at once, so a cleared item cannot select
    // anything.
    _skinData.reset();
}

void ZuUIL_Vote_Voting_Item::_OnClick_Btn() {
    if (!_skinData) return;
    SelectItem();
    if (ZuUIL_Vote_Voting* screen = ZuUIManager::Instance().p_voteVoting()) screen->SelectCharacter(_skinData->p_skinCode());
}

// ---------------------------------------------------------------- the screen

void ZuUIL_Vote_Voting::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Place(root, "Texture_Character", 350, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(4);
    pf::SceneObject* list = Place(root, "ScrollView", -200, 0);
    auto* clip = list->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 700.f, 500.f});
    auto* grid = Place(*list, "Grid", -260, 130)->AddComponent<pf::ui::Grid>();
    // Cells are 10 units larger than the 160 by 220 card, which leaves a gap between cards. Four
    // of them take 4 * 170 = 680 of the 700 wide clip region; a fifth per line would not fit.
    grid->cellWidth = 170.f;
    grid->cellHeight = 230.f;
    grid->maxPerLine = 4;
    auto* view = list->AddComponent<ZuUIScrollView>();
    view->movement = pf::ui::ScrollView::Movement::Vertical;
    view->p_findAlreadyItem(false);
    Button(root, "Button_Vote_Normal", 350, -280, 20);
    root.AddComponent<ZuUIL_Vote_Voting>();
}

void ZuUIL_Vote_Voting::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    pf::Ref<ZuUIL_Vote_Voting> self(this);
    if (pf::SceneObject* vote = ZuUIButton::EventClick(go, "Button_Vote_Normal", [self] {
            if (self) self->OnClick_Btn_Vote();
        }))
        ZuUIManager::Instance().SetUILabel(vote, "Label", "VOTE_MAIN_VOTING", true);
}

void ZuUIL_Vote_Voting::_OnBegin() {
    // The list has to know its item template before SetData gives it rows to show.
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetTemplate(ZuUIL_Vote_Voting_Item::TEMPLATE_NAME);
}

void ZuUIL_Vote_Voting::_ChangeScene(ZuE_UI_PART) {
    const std::optional<ZuVotePhase> row = ZuVoteManager::Instance()->GetCurVotePhaseDetail();
    // Between two schedule rows there is no current phase, and the bar keeps the title it had.
    if (row)
        if (auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
            if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar())
                bar->UpdateVoteStateLabel(
                    ZuVoteManager::GetPhaseTitle(static_cast<ZuVoteManager::PhaseType>(row->phaseType)));
    // Stopping by name first keeps one watch running if the scene change is called again; two
    // watches would each send the player away and open a box.
    StopRoutine("CheckingSchedule");
    StartRoutine(CheckingSchedule(), "CheckingSchedule");
}

pf::Routine ZuUIL_Vote_Voting::CheckingSchedule() {
    while (true) {
        // The look-up comes before the wait, so a screen opened during counting is left at once
        // and not a second later. No current row is not taken as the end: the watch goes on.
        const std::optional<ZuVotePhase> row = ZuVoteManager::Instance()->GetCurVotePhaseDetail();
        if (row && (row->phaseType == static_cast<std::int32_t>(ZuE_VOTE_PHASE_TYPE::VOTE_END) ||
                    row->voteScheduleType == static_cast<std::int32_t>(ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME))) {
            // The back key and the scene change come before the box, so neither of them acts on
            // the message just opened.
            ZuUIPopupManager::Instance().OnBack();
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
            VotingShowOk(ENDED_KEY);
            co_return;
        }
        co_await pf::WaitForSeconds(kVotingWatchPeriod);
    }
}

void ZuUIL_Vote_Voting::SetData(const VoteApi::ZuVotableCharacterListResult& reply) {
    // Sorts a copy, as the reply is const. A number without a default skin is left out and
    // duplicates stay: 12, 3, 7 becomes 3, 7, 12, or 3, 12 if 7 has no skin. Without the character
    // table the list is set to empty.
    std::vector<std::int32_t> numbers = reply.characterList;
    std::sort(numbers.begin(), numbers.end());
    std::vector<CharacterSkinData> skins;
    if (const CharacterDB* characters = GameDB::character())
        for (std::int32_t number : numbers)
            if (const CharacterSkinData* skin = characters->FindDefaultSkinData(number)) skins.push_back(*skin);
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetData(skins, false, true);
}

void ZuUIL_Vote_Voting::SelectCharacter(std::int32_t skinCode) {
    _selectedSkinCode = skinCode;
    if (pf::ui::TextureWidget* texture = _characterTexture.Get())
        texture->SetMainTexture(CharacterDB::GetSkinTexture(skinCode, false));
}

void ZuUIL_Vote_Voting::OnClick_Btn_Vote() {
    // 0 stands for nothing chosen yet, and the button then does nothing.
    if (_selectedSkinCode < 1) return;
    if (ZuUIL_Vote_Voting_Popup::OwnedTickets() < 1) {
        VotingShowOk(LACK_KEY);
        return;
    }
    // std::any matches the exact type and the popup reads an int, so the cast must stay in step
    // with its _SetData; another integer type would be ignored there.
    if (auto* popup = ZuUIPopupManager::Instance().p_voteVoting()) popup->SetData(std::any(static_cast<int>(_selectedSkinCode)));
}

void ZuUIL_Vote_Voting::_CloseScene() {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(nullptr);
    if (ZuUIScrollView* list = _scrollView.Get()) list->Clear(false);
    // Without this reset the vote button would work at the next opening for a character no longer
    // shown.
    _selectedSkinCode = 0;
    StopAllRoutines();
}
