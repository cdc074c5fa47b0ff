/*
 * Lists an episode's story chapters and starts the one that is touched. The popup turns table rows
 * into ZuZovuzaPassStoryInfo tuples and gives the whole vector to its scroll view; a row item
 * unpacks its tuple and remembers episode, step and open state for a later click. _OnCreate must
 * have set the row template and the references before _SetData has a list to hand over.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryArchivePopup.h"

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "lobby/LobbyStories.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassProgress;

// ---------------------------------------------------------------- popup

void ZuUIL_ZovuzaPassStoryArchivePopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 2;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Title", 0, 260, depth);
    Caption(root, "Label_Desc", 0, 220, depth);
    pf::SceneObject* view = Place(root, "ScrollView", 0, 0);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 800.f, 400.f});
    Place(*view, "Table", 0, 160)->AddComponent<pf::ui::Table>()->columns = 1;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    Button(root, "Btn_Close", 380, 260, depth, false);
    root.AddComponent<ZuUIL_ZovuzaPassStoryArchivePopup>();
}

void ZuUIL_ZovuzaPassStoryArchivePopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    SetCloseButton("Btn_Close");
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    // FindComponent both fills the reference and returns the component, so the view is configured
    // only when it exists.
    if (ZuUIScrollView* view = ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false)) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(ITEM_TEMPLATE);
    }
}

// Data of another type returns before the list is cleared, so the rows and texts stay as they
// were.
void ZuUIL_ZovuzaPassStoryArchivePopup::_SetData(const std::any& data) {
    const auto* progress = std::any_cast<ZovuzaPassProgress>(&data);
    if (!progress) return;
    _infoList.clear();
    // Chapter numbers count the story rows kept, not the steps. With story goods at steps 3, 7 and
    // 12 the list size is 0, 1 and 2 before each append, which gives chapters 1, 2 and 3. The
    // point test is inclusive: a row that needs 500 points is open at exactly 500. Without a table
    // the list stays empty, and the view below is still given that empty list.
    if (const ZovuzaPassDB* table = GameDB::zovuzaPass())
        for (const ZovuzaPassData& row : table->GetEpisodeData(progress->episode))
            if (row.goods && row.goods->goodsType() == GoodsType::ZOVUZA_PASS_STORY)
                _infoList.emplace_back(row.episode, row.step, static_cast<std::int32_t>(_infoList.size()) + 1,
                                       progress->point >= row.point);
    if (_scrollView) _scrollView->SetData(_infoList, true, false);
    if (_titleLabel)
        _titleLabel->SetText(LocalizationDB::Dynamic(pf::Format("Ismpass/Episode{0}/Title", progress->episode)));
    if (_descLabel)
        _descLabel->SetText(LocalizationDB::Dynamic(pf::Format("GoodsDesc/TICKET/ZOVUZA_PASS_{0}", progress->episode)));
}

// ---------------------------------------------------------------- chapter row

void ZuUIL_ZovuzaPassStoryItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 4;
    auto* sprite = root.AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(760, 80);
    sprite->SetDepth(depth);
    // The dim sprite gets depth 6, over the arrow and captions at 5 and the background at 4, so
    // that it covers the text of a closed row too.
    Place(root, "Sprite_Dim", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    Place(root, "Sprite_Arrow", 340, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Caption(root, "Label_Chapter", -300, 0, depth + 1);
    Caption(root, "Label_Title", 0, 0, depth + 1);
    root.AddComponent<ZuUIL_ZovuzaPassStoryItem>();
}

void ZuUIL_ZovuzaPassStoryItem::_Init() {
    pf::SceneObject* go = gameObject();
    _dimmedObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Dim"));
    _arrowObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Arrow"));
    ZuObjectFinder::FindComponent(go, "Label_Chapter", _chapterLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    // The click is bound here and not in SetData, and the handler reads the bound fields when it
    // runs, so a row reused for another chapter needs no new binding.
    pf::Ref<ZuUIL_ZovuzaPassStoryItem> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClickItem();
    });
}

void ZuUIL_ZovuzaPassStoryItem::SetData(const std::any& data) {
    const auto* info = std::any_cast<ZuZovuzaPassStoryInfo>(&data);
    if (!info) return;
    const auto& [episode, step, chapter, isOpen] = *info;
    // Dim and arrow are opposites and both are set on each call, so a reused row keeps neither
    // from its last chapter.
    if (_dimmedObject) _dimmedObject->SetActive(!isOpen);
    if (_arrowObject) _arrowObject->SetActive(isOpen);
    if (_chapterLabel) _chapterLabel->SetText(LocalizationDB::StringFormat("ZOVUZAPASS_STORY_COLLECTION_01", chapter));
    // The role is fetched first, then label and role are tested together; if either is missing the
    // title is not written.
    if (auto* stories = dw::RoleOf<dw::LobbyStories>(); _titleLabel && stories)
        _titleLabel->SetText(stories->ZovuzaPassScenarioTitle(episode, step));
    _bindEpisode = episode;
    _bindStep = step;
    _isOpen = isOpen;
}

// A touch passes three gates in order: the lobby must not be waiting, the chapter must be open,
// and episode and step must both be above zero.
void ZuUIL_ZovuzaPassStoryItem::OnClickItem() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    if (!_isOpen) {
        // The message is given the step, not the chapter number: for chapter 2 at step 7 it
        // receives 7.
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(LocalizationDB::StringFormat("ZOVUZAPASS_SP_02", _bindStep), "", ZuE_MESSAGE_BOX_TYPE::OK,
                             nullptr);
        return;
    }
    if (_bindEpisode <= 0 || _bindStep <= 0) return;
    if (auto* stories = dw::RoleOf<dw::LobbyStories>()) stories->StartZovuzaStory(_bindEpisode, _bindStep);
}
