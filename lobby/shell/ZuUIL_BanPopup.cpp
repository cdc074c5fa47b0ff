/*
 * Fetches the list of banned modes and characters and shows it in two text blocks stacked in a
 * table. BuildTemplate lays out the named children, _OnCreate looks them up by those names, and
 * _SetData sends the request whose answer reaches Show. The loading overlay is up from the request
 * until its callback runs.
 */
#include "lobby/shell/ZuUIL_BanPopup.h"

#include <optional>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/CharacterApi.h"
#include "net/api/CharacterBanListResult.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"

namespace {

struct TitleKey {
    const char* label;
    const char* key;
};
// Pairs a child's name with the text key looked up for it; the names must match the captions made
// in BuildTemplate.
constexpr TitleKey kTitles[] = {
    {"Label_Title", "출전 제한 리스트"},
    {"Label_ModeTitle", "게임 모드 금지"},
    {"Label_ModeSubTitle", "일시적으로 해당 게임 모드를 이용할 수 없습니다."},
    {"Label_CharacterTitle", "캐릭터 금지"},
    {"Label_CharacterSubTitle", "일시적으로 해당 캐릭터는 출전할 수 없습니다."},
};

void ShowLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(show, ZuUIL_BanPopup::kLoadingCloseTime);
}

int EnteringCharacterClass() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Class 0 stands for no player or no entering character, and the ban text is still asked for
    // with it.
    return player && player->p_enterCharacter ? player->p_enterCharacter->characterClass : 0;
}

} // namespace

void ZuUIL_BanPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Table", _tb, false);
    ZuObjectFinder::FindComponent(self, "Label_ModeDesc", _lblModeDesc, false);
    ZuObjectFinder::FindComponent(self, "Label_CharacterDesc", _lblCharacterDesc, false);
    // Both blocks are searched for beneath the table, so without a table they stay empty and
    // ShowBlock skips them. "Charater" is spelled the same way in BuildTemplate, and the two must
    // change together.
    if (_tb) {
        _goBanMode = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_tb->gameObject(), "Mode"));
        _goBanCharacter = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_tb->gameObject(), "Charater"));
    }
    for (const TitleKey& title : kTitles) ZuUIManager::Instance().SetUILabel(self, title.label, title.key, true);
}

void ZuUIL_BanPopup::_SetData(const std::any&) {
    std::shared_ptr<Tolvane::Http::HttpRequest> request = CharacterApi::characterBanList();
    // Leaving before the overlay goes up matters: with no request there would be no callback to
    // take it down.
    if (!request) return;
    ShowLoading(true);
    // The answer comes later, so the callback holds a reference it can test instead of a bare
    // pointer to the popup.
    pf::Ref<ZuUIL_BanPopup> self(this);
    RequestDelegate::request<CharacterBanListResult>(
        std::move(request), [self](std::optional<RequestDelegateError> error, std::optional<CharacterBanListResult> result) {
            // The overlay comes down before the error check, so a failed request does not leave it
            // standing.
            ShowLoading(false);
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (self && result) self->Show(*result);
        });
}

void ZuUIL_BanPopup::Show(const CharacterBanListResult& banList) {
    ShowBlock(_goBanMode.Get(), _lblModeDesc.Get(), banList.GetModeBanDesc());
    ShowBlock(_goBanCharacter.Get(), _lblCharacterDesc.Get(), banList.GetCharacterBanDesc(EnteringCharacterClass()));
    // The layout runs last, after both blocks have been switched on or off.
    if (_tb) _tb->Reposition();
}

void ZuUIL_BanPopup::ShowBlock(pf::SceneObject* block, pf::ui::Label* label, const std::string& text) {
    if (block) block->SetActive(!text.empty());
    // The text is set even when empty, so a hidden block does not keep the wording of an earlier
    // list.
    if (label) label->SetText(text);
}

void ZuUIL_BanPopup::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    pf::SceneObject* frame = Place(root, "Frame", 0, 0);
    frame->AddComponent<pf::ui::Sprite>()->SetDimensions(800, 560);
    Caption(*frame, "Label_Title", 0, 240, 5);
    Hit<pf::ui::Sprite>(*frame, "Button_Close", 370, 250, 60, 60, 5);
    pf::SceneObject* table = Place(*frame, "Table", 0, 180);
    auto* layout = table->AddComponent<pf::ui::Table>();
    // One column puts the two blocks one below the other.
    layout->columns = 1;
    pf::SceneObject* mode = Place(*table, "Mode", 0, 0);
    Caption(*mode, "Label_ModeTitle", 0, 0, 5);
    Caption(*mode, "Label_ModeSubTitle", 0, -40, 5);
    Caption(*mode, "Label_ModeDesc", 0, -80, 5);
    // Mode's captions reach down to -80, so this block starts at -160, clear of them until the
    // table is laid out.
    pf::SceneObject* character = Place(*table, "Charater", 0, -160);
    Caption(*character, "Label_CharacterTitle", 0, 0, 5);
    Caption(*character, "Label_CharacterSubTitle", 0, -40, 5);
    Caption(*character, "Label_CharacterDesc", 0, -80, 5);
    root.AddComponent<ZuUIL_BanPopup>();
    // The template stays hidden until something activates it.
    root.SetActive(false);
}
