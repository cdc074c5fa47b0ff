/*
 * Lists the skins that are not default looks, grouped by character and ordered by grade, next to a
 * large preview of the selected one. _ChangePart builds the lists when they are empty and hands
 * the full one to SetUI, which resets the selection and fills the scroll view. The cards then call
 * back: SetData and OnClick_Btn_Select reach the part through PartOfScreen, and SetSkinViewUI
 * draws the preview. The selection is kept as an entry's index, with 0 for none, and the first
 * card filled while it is 0 takes it.
 */
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_SkinCollection.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/characters/detail/rig/Live2D_Effect.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using SkinPart = ZuUIL_SkinCollectionPart_SkinCollection;
using SkinItem = ZuUIL_SkinCollection_Item;
using Grade = CharacterSkinData::ZuE_GRADE;

namespace skintab {

constexpr ZuE_TOOGLE_GROUP kSkinGroup = ZuE_TOOGLE_GROUP::L_SkinCollectionSkinCollection;
// BuildTemplate creates the tabs from these names, while Init pairs the same names with handlers
// in a table of its own. A new tab has to be entered in both.
const char* const kGradeTabs[] = {"Tab_C", "Tab_UC", "Tab_R", "Tab_E", "Tab_L", "Tab_All"};

// The cards hold no pointer to the part and ask the UI manager for it on each use. The result is
// null while there is no screen, so callers test it.
SkinPart* PartOfScreen() {
    ZuUIL_SkinCollection* screen = ZuUIManager::Instance().p_skinCollection();
    return screen ? screen->p_partSkinCollection() : nullptr;
}

} // namespace skintab

void SkinPart::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    pf::SceneObject* picture = Hit<pf::ui::Sprite>(root, "UIL_SkinRenderer", -360, 0, 480, 640, 5)->gameObject();
    pf::CreateChild(*picture, "Live2D", pf::TemplateRoot::UI);
    SkinRenderer::BuildPicture(*picture);
    // Has the same place and size as the picture but lies one depth above it, so it receives the
    // clicks on the preview. Init attaches the handler to this child, not to the picture.
    Hit<pf::ui::Sprite>(root, "Tex_RendererSkin", -360, 0, 480, 640, 6);
    Place(root, "Sprite_SkinViewBg", -360, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(4);
    Place(root, "Sprite_Live2D", -560, 280)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Caption(root, "Label_SkinName", -360, -300, 7);
    Caption(root, "Label_Count", 200, 280, 11);
    // Six tabs, 90 wide and 100 apart, with centres from 0 to 500.
    float x = 0.f;
    for (const char* tab : skintab::kGradeTabs) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(root, tab, x, 320, 90, 44, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        x += 100.f;
    }
    pf::SceneObject* view = Place(root, "ScrollView", 260, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The width fits four columns of the grid below, 4 * 160 = 640, centred at -240, -80, 80 and
    // 240. The height of 520 holds two rows of 200 and part of a third.
    clip->SetBaseClipRegion({0.f, 0.f, 640.f, 520.f});
    auto* grid = Place(*view, "Grid", -240, 200)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 160.f;
    grid->cellHeight = 200.f;
    grid->maxPerLine = 4;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
}

void SkinPart::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    if (pf::SceneObject* picture = ZuObjectFinder::FindChild(go, "UIL_SkinRenderer")) {
        _renderer = pf::Ref<SkinRenderer>(picture->GetComponent<SkinRenderer>());
        // Searched under the picture, not under the part: this is the node that holds the animated
        // model's effect, while "Sprite_Live2D" further down is the badge.
        _goSkinViewLive2D = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(picture, "Live2D"));
    }
    ZuObjectFinder::FindComponent(go, "ScrollView", _scr, false);
    if (_scr) _scr->SetTemplate(ITEM_TEMPLATE);
    ZuObjectFinder::FindComponent(go, "Label_Count", _lblCount, false);
    ZuObjectFinder::FindComponent(go, "Label_SkinName", _lblSkinName, false);
    ZuObjectFinder::FindComponent(go, "Sprite_SkinViewBg", _sprSkinViewBG, false);
    _goLive2D = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Live2D"));
    pf::Ref<SkinPart> me(this);
    // Pairs each tab with a member function, so one loop can register them all.
    const std::pair<const char*, void (SkinPart::*)()> tabs[] = {
        {"Tab_C", &SkinPart::OnClick_Btn_C}, {"Tab_UC", &SkinPart::OnClick_Btn_UC}, {"Tab_R", &SkinPart::OnClick_Btn_R},
        {"Tab_E", &SkinPart::OnClick_Btn_E}, {"Tab_L", &SkinPart::OnClick_Btn_L},   {"Tab_All", &SkinPart::OnClick_Btn_All}};
    for (const auto& [name, handler] : tabs) {
        // Copied to a plain variable because a lambda cannot capture a structured binding before
        // C++20.
        const auto call = handler;
        ZuUITabButton::EventClick(skintab::kSkinGroup, go, name, [me, call] {
            if (me) (me.Get()->*call)();
        });
    }
    ZuUIButton::EventClick(go, "Tex_RendererSkin", [me] {
        if (me) me->OnClick_Btn_CharacterView();
    });
}

// Init must come first, since the later steps use the references it finds. RefreshList runs only
// after a build, so showing the tab again reuses the entries as they are. SetUI comes before the
// scroll position is set, so the move applies to the new data.
void SkinPart::_ChangePart() {
    Init();
    if (auto* screen = dynamic_cast<ZuUIL_SkinCollection*>(p_scene())) screen->HideShare();
    if (_listAllGradeSkin.empty()) {
        SetSkinDB();
        RefreshList();
    }
    ZuUITabButton::ActiveTabButtonUI(skintab::kSkinGroup, "Tab_All");
    SetUI(_listAllGradeSkin);
    if (_renderer) ZuUIManager::Instance().PadSkinSize(_renderer->gameObject(), 1.33f, -6.f);
    if (_scr) _scr->MoveToItemPos(0);
}

// Clears the lists first, so another run does not add the skins twice. If the table is missing
// they stay empty, and the next _ChangePart tries again.
void SkinPart::SetSkinDB() {
    _listAllGradeSkin.clear();
    _listUCGradeSkin.clear();
    _listRGradeSkin.clear();
    _listEGradeSkin.clear();
    _listLGradeSkin.clear();
    const CharacterDB* table = GameDB::character();
    if (!table) {
        ZuLogger::LogError("[ZuUIL_SkinCollectionPart_SkinCollection.SetSkinDB] no character table");
        return;
    }
    const ProductDB* products = GameDB::product();
    const ZovuzaPassDB* pass = GameDB::zovuzaPass();
    // A vector of pairs, not a map, so that characters keep the order in which the table first
    // names them, whatever their class numbers are.
    std::vector<std::pair<std::int32_t, EntryList>> groups;
    // Entries are numbered from 1, which leaves 0 free to mean that nothing is selected.
    int n = 0;
    for (const CharacterSkinData& skin : table->GetCharacterSkinList()) {
        if (skin.p_defaultSkin() || skin.IsInvalidPeriod()) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&skin](const auto& g) { return g.first == skin.p_characterClass(); });
        // The insertion can move the vector's storage and invalidate iterators, so the one it
        // returns is used from here on.
        if (group == groups.end()) group = groups.insert(groups.end(), {skin.p_characterClass(), {}});
        group->second.push_back(std::make_shared<ZuSkinCollectionData>(++n, &skin, false));
        // Only a skin with Live2D can get ticket entries. One that both tables list with a ticket
        // yields three entries, for example 1, 2 and 3, which share the skin code and differ in
        // index.
        if (!skin.p_existLive2D()) continue;
        if (products && products->IsSkinWithTicket(skin.p_skinCode()))
            group->second.push_back(std::make_shared<ZuSkinCollectionData>(++n, &skin, true));
        if (pass && pass->IsSkinWithTicket(skin.p_skinCode()))
            group->second.push_back(std::make_shared<ZuSkinCollectionData>(++n, &skin, true));
    }
    // Sorting happens within one character, so characters never mix. The numbers were given before
    // the sort and so do not follow the display order: if entry 2 has the lower grade, it is shown
    // before entry 1.
    for (auto& [characterClass, entries] : groups) {
        // Stable, so a list shows the same order on every opening.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a->p_grade() < b->p_grade(); });
        for (const Entry& entry : entries) {
            // The full list and the grade lists share the same entry objects; nothing is copied
            // but the pointers.
            _listAllGradeSkin.push_back(entry);
            switch (entry->p_grade()) {
            case Grade::Uncommon: _listUCGradeSkin.push_back(entry); break;
            case Grade::Rare: _listRGradeSkin.push_back(entry); break;
            case Grade::Epic: _listEGradeSkin.push_back(entry); break;
            case Grade::Legend: _listLGradeSkin.push_back(entry); break;
            // Other grades, Common among them, appear in the full list only.
            default: break;
            }
        }
    }
}

// Going through the full list is enough, because the grade lists point to the same entries.
void SkinPart::RefreshList() {
    for (const Entry& entry : _listAllGradeSkin) entry->RefreshData();
}

// The selection must be reset before the view gets its data: a card being filled looks for index 0
// to decide whether to select itself. After a tab change, the first card filled from the new list
// therefore becomes the preview.
void SkinPart::SetUI(const EntryList& list) {
    _selectSkinItem = pf::Ref<ZuUIL_SkinCollection_Item>();
    _selectSkinItemIndex = 0;
    const auto owned = std::count_if(list.begin(), list.end(), [](const Entry& e) { return e->p_isHaveSkin(); });
    if (_lblCount) _lblCount->SetText(pf::FormatOrRaw(COUNT_FORMAT, int(owned), int(list.size())));
    if (_scr) _scr->SetData(list, true);
}

void SkinPart::SetSkinViewUI(ZuUIL_SkinCollection_Item* item) {
    if (!item || !item->p_data() || !item->p_data()->p_data()) return;
    const ZuSkinCollectionData& entry = *item->p_data();
    // Compares the index, not the skin code, because a skin and its ticket entries share one code
    // but need different previews. Selecting the same entry again ends here and does not load the
    // picture anew.
    if (entry.p_index() == _selectSkinItemIndex) return;
    // Turns off the old card's frame while the reference still points to it. The caller turns on
    // the new card's frame.
    if (ZuUIL_SkinCollection_Item* previous = _selectSkinItem.Get()) previous->SelectUI(false);
    const CharacterSkinData& skin = *entry.p_data();
    _selectSkinItem = pf::Ref<ZuUIL_SkinCollection_Item>(item);
    _selectSkinItemIndex = entry.p_index();
    _selectSkinItemCode = skin.p_skinCode();
    _selectSkinItemCharacterClass = skin.p_characterClass();
    // A ticket entry shows the still picture even though its skin has Live2D. For one such skin,
    // the skin's own entry gives true and its ticket entry gives false; the badge and the effect
    // below follow the same value.
    const bool animated = skin.p_existLive2D() && !entry.p_isSkinWithLive2dTicket();
    if (_lblSkinName) _lblSkinName->SetText(LocalizationDB::CharacterSkinName(_selectSkinItemCode));
    if (_sprSkinViewBG) _sprSkinViewBG->SetSpriteName(CharacterDB::GetSkinGradeBigBgSprite(entry.p_grade()));
    if (SkinRenderer* renderer = _renderer.Get()) {
        renderer->ClearSkin();
        renderer->SetSkin(_selectSkinItemCode, animated, false, true);
    }
    if (_goLive2D) _goLive2D->SetActive(animated);
    if (animated && _goSkinViewLive2D)
        if (auto* effect = _goSkinViewLive2D->GetComponentInChildren<Live2D_Effect>(true)) effect->PartsOnOff(true);
}

void SkinPart::OnClick_Btn_CharacterView() {
    if (SkinRenderer* renderer = _renderer.Get()) renderer->PlayMotion_Touch();
    // The order is shuffled only at the start of a round. The swaps rearrange the group without
    // adding or dropping a voice, so a round plays each slot once before the next shuffle.
    // Selecting another skin does not restart the round, which goes on with the new character's
    // voice.
    if (_playSoundCount == 0)
        for (int i = 0; i < VOICE_COUNT; ++i)
            std::swap(_voiceGroup[i], _voiceGroup[pf::EngineRandom::Range(0, VOICE_COUNT)]);
    const auto& inven = ZuPlayerInfo::Get().p_invenManager;
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, _selectSkinItemCharacterClass,
                                         _voiceGroup[_playSoundCount],
                                         inven ? inven->GetVoicePack(_selectSkinItemCharacterClass) : std::string());
    // Wraps to 0 after the last slot, which keeps the index inside _voiceGroup and brings on the
    // next shuffle.
    if (++_playSoundCount >= VOICE_COUNT) _playSoundCount = 0;
}

// The empty full list makes the next _ChangePart build again. That build numbers its entries from
// 1 once more, so an index kept from before could match a different entry; it goes back to 0 here.
// Cards hold shared pointers, so an entry still on a card outlives the lists.
void SkinPart::Clear() {
    _listAllGradeSkin.clear();
    _listUCGradeSkin.clear();
    _listRGradeSkin.clear();
    _listEGradeSkin.clear();
    _listLGradeSkin.clear();
    _selectSkinItem = pf::Ref<ZuUIL_SkinCollection_Item>();
    _selectSkinItemIndex = 0;
    _selectSkinItemCode = 0;
    if (SkinRenderer* renderer = _renderer.Get()) renderer->DeleteTexture();
    if (_scr) _scr->Clear(false);
}

// ---------------------------------------------------------------- the item

void SkinItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using dw::templates::Place;
    Hit<pf::ui::Sprite>(root, "Button", 0, 0, 150, 190, 12);
    Place(root, "Textur_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(13);
    Place(root, "Sprite_Grade", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Place(root, "Sprite_GradeLine", 0, -80)->AddComponent<pf::ui::Sprite>()->SetDepth(14);
    Place(root, "Sprite_Live2D", 50, 70)->AddComponent<pf::ui::Sprite>()->SetDepth(15);
    Place(root, "Sprite_Dimd", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(16);
    Place(root, "Sprite_SelectedLine", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(17);
    root.AddComponent<ZuUIL_SkinCollection_Item>();
}

void SkinItem::_Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<SkinItem> me(this);
    ZuUIButton::EventClick(go, "Button", [me] {
        if (me) me->OnClick_Btn_Select();
    });
    _goDisble = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Dimd"));
    _goSelect = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_SelectedLine"));
    // The child's name is spelled the same way in BuildTemplate, and the lookup depends on that
    // match.
    ZuObjectFinder::FindComponent(go, "Textur_Skin", _texSkin, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Grade", _sprGrade, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Live2D", _sprLive2D, false);
    ZuObjectFinder::FindComponent(go, "Sprite_GradeLine", _sprGradeLine, false);
}

void SkinItem::SetData(const std::any& data) {
    _Init();
    const auto* entry = std::any_cast<std::shared_ptr<ZuSkinCollectionData>>(&data);
    if (!entry || !*entry || !(*entry)->p_data()) {
        _data.reset();
        return;
    }
    _data = *entry;
    const CharacterSkinData& skin = *_data->p_data();
    // A card can be filled again with another entry, so the frame from its last use goes off
    // before the selection is checked below.
    SelectUI(false);
    if (_texSkin) _texSkin->SetMainTexture(CharacterDB::GetProfileSprite(skin.p_skinCode()));
    const bool common = _data->p_grade() == Grade::Common;
    // Set in both directions on each fill: a card that showed a Common skin has these sprites
    // hidden and needs them back for another grade.
    for (pf::ui::Sprite* sprite : {_sprGrade.Get(), _sprGradeLine.Get()})
        if (sprite) sprite->gameObject()->SetActive(!common);
    if (!common) {
        if (_sprGrade) _sprGrade->SetSpriteName(CharacterDB::GetSkinGradeBgSprite(_data->p_grade()));
        if (_sprGradeLine) _sprGradeLine->SetSpriteName(CharacterDB::GetSkinGradeLineSprite(_data->p_grade()));
    }
    if (_sprLive2D) {
        // Without Live2D the badge is hidden. With it, the skin's own entry shows the badge in
        // colour and a ticket entry shows it grey.
        _sprLive2D->gameObject()->SetActive(skin.p_existLive2D());
        _sprLive2D->SetGray(_data->p_isSkinWithLive2dTicket());
    }
    if (_goDisble) _goDisble->SetActive(!_data->p_isHaveSkin());
    SkinPart* part = skintab::PartOfScreen();
    if (!part) return;
    // SetSkinViewUI stores this entry's index, so the cards filled afterwards no longer find 0 and
    // leave the selection alone.
    if (part->p_selectSkinItemIndex() == 0) {
        part->SetSkinViewUI(this);
        SelectUI(true);
    } else if (part->p_selectSkinItemIndex() == _data->p_index()) {
        // Brings the frame back when a card is filled with the selected entry again, for instance
        // if entry 5 was selected and the list is scrolled away and back.
        SelectUI(true);
    }
}

void SkinItem::OnClick_Btn_Select() {
    if (!_data) return;
    // The frame goes on after this call, not before: SetSkinViewUI turns off the previously
    // selected card, which can be this very card if it has since been given another entry.
    if (SkinPart* part = skintab::PartOfScreen()) part->SetSkinViewUI(this);
    SelectUI(true);
}

void SkinItem::SelectUI(bool on) {
    if (_goSelect) _goSelect->SetActive(on);
}
