/*
 * Fills the detail area for one clicked item: a title block plus one of several body views picked
 * by the item's content type. A row hands its item to the area's SetData, which empties
 * everything, keeps its own copy of the item, then runs UpdateTitle and UpdateContent from that
 * copy. UpdateContent passes the item to a view, whose base class handles clearing and showing and
 * leaves the filling to _SetData. BuildTemplate creates the objects by name and Init finds them by
 * the same names, so the two must be changed together. Init has to run before any item is set.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Content.h"

#include <string>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Content_Views.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Base layer of the area: pictures sit at 40, texts at 41, buttons at 42 and the play and stop
// icons at 43.
constexpr int kContentDepth = 40;

void ContentText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Scroll(pf::ui::ScrollView* view) {
    if (view) view->ResetPosition();
}

// The item's picture; a name the bundles lack leaves it empty.
void ShowPicture(pf::ui::TextureWidget* widget, const std::string& name) {
    if (widget) widget->SetMainTexture(CodexPicture(name));
}

// A scroll view of the body text with its label.
pf::SceneObject* TextBody(pf::SceneObject& parent, const char* name) {
    // The holder is returned rather than the scroll view, so callers can add siblings and a view
    // component beside the scrolling text.
    pf::SceneObject* holder = dw::templates::Place(parent, name, 0, -60);
    pf::SceneObject* view = dw::templates::Place(*holder, "ScrollView", 0, 0);
    view->AddComponent<pf::ui::ScrollView>();
    dw::templates::Caption(*view, "Label", 0, 0, kContentDepth + 1);
    return holder;
}

} // namespace

// --- the views ---

void ZuUIL_CodexPopup_Home_Popup_Content_Base::SetData(const ItemData& data) {
    // Clearing first keeps the last item's text or picture from showing under the new one. The
    // object is active before _SetData runs, so the filling works on a live view.
    _Clear();
    gameObject()->SetActive(true);
    _SetData(data);
}

// Works equally on a view that is already hidden; the area's Clear relies on that when it closes
// the views without asking which one was open.
void ZuUIL_CodexPopup_Home_Popup_Content_Base::Close() {
    gameObject()->SetActive(false);
    _Clear();
}

void ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent(go, "Texture", _texture, false);
    ZuObjectFinder::FindComponent(go, "Label", _label, false);
}

// Serves both Text and TextPhoto items; for Text the picture widget is switched off and the item's
// texture name is not looked up.
void ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto::_SetData(const ItemData& data) {
    const bool withPicture = data.codexItemData.contentType == ZuE_CODEX_HOME_APP_CONTENT_TYPE::TextPhoto;
    ZuUIComponent::SetActive(_texture.Get(), withPicture);
    if (withPicture) ShowPicture(_texture.Get(), data.codexItemData.texture);
    ContentText(_label.Get(), data.GetContent());
    // The reset comes after the new text is set, so it applies to the content now shown.
    Scroll(_scrollView.Get());
}

void ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto::_Clear() {
    ZuUIComponent::SetActive(_texture.Get(), false);
    // Hiding alone would leave the widget pointing at the previous item's picture.
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetMainTexture(nullptr);
    Scroll(_scrollView.Get());
    ContentText(_label.Get(), "");
}

// The widgets belong to the _photo part; this view only forwards binding, filling and clearing to
// it.
void ZuUIL_CodexPopup_Home_Popup_Content_Photo::Init() { _photo.Bind(*this); }

void ZuUIL_CodexPopup_Home_Popup_Content_Photo::_SetData(const ItemData& data) {
    _photo.Show(data.codexItemData.texture, data.GetContent());
}

void ZuUIL_CodexPopup_Home_Popup_Content_Photo::_Clear() { _photo.Clear(); }

void ZuUIL_CodexPopup_Home_Popup_Content_Voice::Init() { _voice.Bind(*this); }

// The sound type and code travel with the transcript, because playing starts later from the button
// and has no access to the item then.
void ZuUIL_CodexPopup_Home_Popup_Content_Voice::_SetData(const ItemData& data) {
    _voice.Show(data.GetContent(), data.codexItemData.soundType, data.codexItemData.soundCode);
}

// Both a new item and a closed area come through here, since the area's Clear closes this view
// each time.
void ZuUIL_CodexPopup_Home_Popup_Content_Voice::_Clear() { _voice.Clear(); }

// --- the area ---

void ZuUIL_CodexPopup_Home_Popup_Content::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    pf::SceneObject* titles = Place(root, "Table_Title", 200, 280);
    // A single column stacks the title over the sub-title, and UpdateTitle lays it out again for
    // each item.
    titles->AddComponent<pf::ui::Table>()->columns = 1;
    Caption(*titles, "Label_Title", 0, 0, kContentDepth + 1);
    Caption(*titles, "Label_Sub", 0, -40, kContentDepth + 1);
    Hit<pf::ui::Sprite>(root, "Button_Popup_Close", 520, 280, 60, 60, kContentDepth + 2);

    pf::SceneObject* text = TextBody(root, "TextPhoto");
    Place(*text, "Texture", 0, 120)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kContentDepth);
    // The view component goes on the holder itself, so the area's lookup of "TextPhoto" yields the
    // component directly.
    text->AddComponent<ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto>();

    pf::SceneObject* photo = Place(root, "Photo", 0, -60);
    Place(*photo, "Texture_Photo", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kContentDepth);
    Hit<pf::ui::Sprite>(*photo, "Button_Tip", 240, -220, 80, 80, kContentDepth + 2);
    TextBody(*photo, "Tip");
    photo->AddComponent<ZuUIL_CodexPopup_Home_Popup_Content_Photo>();

    pf::SceneObject* voice = Place(root, "Voice", 0, -60);
    Hit<pf::ui::Sprite>(*voice, "Button_Log", 240, -220, 80, 80, kContentDepth + 2);
    auto* play = Hit<pf::ui::Sprite>(*voice, "Button_Play", 0, 0, 120, 120, kContentDepth + 2);
    // Both icons share one spot and depth, so they would overlap if they were active together.
    Place(*play->gameObject(), "Sprite_Play", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kContentDepth + 3);
    Place(*play->gameObject(), "Sprite_Stop", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kContentDepth + 3);
    TextBody(*voice, "Log");
    voice->AddComponent<ZuUIL_CodexPopup_Home_Popup_Content_Voice>();

    root.AddComponent<ZuUIL_CodexPopup_Home_Popup_Content>();
}

// Binds the widgets, initialises the views that were found and leaves the area hidden with no
// item. A view that is not found is skipped here, and again in UpdateContent and Clear.
void ZuUIL_CodexPopup_Home_Popup_Content::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Table_Title", _titleTable, false);
    if (pf::ui::Table* table = _titleTable.Get()) {
        ZuObjectFinder::FindComponent(table->gameObject(), "Label_Title", _titleLabel, false);
        ZuObjectFinder::FindComponent(table->gameObject(), "Label_Sub", _subTitleLabel, false);
    }
    ZuObjectFinder::FindComponent(go, "TextPhoto", _textPhoto, false);
    ZuObjectFinder::FindComponent(go, "Voice", _voice, false);
    ZuObjectFinder::FindComponent(go, "Photo", _photo, false);
    if (auto* view = _textPhoto.Get()) view->Init();
    if (auto* view = _voice.Get()) view->Init();
    if (auto* view = _photo.Get()) view->Init();
    // The click handler holds a Ref and tests it before the call, instead of keeping a bare this.
    pf::Ref<ZuUIL_CodexPopup_Home_Popup_Content> me(this);
    // The area's own close button, not the popup frame's of the same name.
    if (pf::Transform* button = go->transform()->Find("Button_Popup_Close"))
        ZuUIButton::EventClick(button->gameObject(), [me] {
            if (me) me->OnClick_Btn_Close();
        });
    _itemData.reset();
    go->SetActive(false);
}

// Clear resets _itemData before the copy is taken, so the argument must not refer to this area's
// own stored item. UpdateTitle and UpdateContent return at once without that copy, so it has to
// come before them.
void ZuUIL_CodexPopup_Home_Popup_Content::SetData(const ItemData& data) {
    Clear();
    gameObject()->SetActive(true);
    _itemData = data;
    UpdateTitle();
    UpdateContent();
}

void ZuUIL_CodexPopup_Home_Popup_Content::UpdateTitle() {
    if (!_itemData) return;
    ContentText(_titleLabel.Get(), _itemData->GetTitle());
    const bool withSub = _itemData->codexItemData.existContentSubText;
    ZuUIComponent::SetActive(_subTitleLabel.Get(), withSub);
    if (withSub) ContentText(_subTitleLabel.Get(), _itemData->GetSub());
    // Runs last because the sub-title may just have been switched on or off, which changes what
    // the table has to lay out.
    if (pf::ui::Table* table = _titleTable.Get()) table->Reposition();
}

void ZuUIL_CodexPopup_Home_Popup_Content::UpdateContent() {
    if (!_itemData) return;
    switch (_itemData->codexItemData.contentType) {
    case ZuE_CODEX_HOME_APP_CONTENT_TYPE::Text:
    case ZuE_CODEX_HOME_APP_CONTENT_TYPE::TextPhoto:
        if (auto* view = _textPhoto.Get()) view->SetData(*_itemData);
        break;
    case ZuE_CODEX_HOME_APP_CONTENT_TYPE::Voice:
        if (auto* view = _voice.Get()) view->SetData(*_itemData);
        break;
    case ZuE_CODEX_HOME_APP_CONTENT_TYPE::Photo:
        if (auto* view = _photo.Get()) view->SetData(*_itemData);
        break;
    // A kind without a view, such as None, keeps the title and shows no body.
    default: break;
    }
}

// Leaves the area's own active flag alone and raises no deselection, so SetData can use it without
// removing the mark the clicked row has just set.
void ZuUIL_CodexPopup_Home_Popup_Content::Clear() {
    _itemData.reset();
    ContentText(_titleLabel.Get(), "");
    ContentText(_subTitleLabel.Get(), "");
    if (auto* view = _textPhoto.Get()) view->Close();
    if (auto* view = _voice.Get()) view->Close();
    if (auto* view = _photo.Get()) view->Close();
}

// A hidden area answers false and changes nothing, which lets the caller's back step move on to
// something else. Otherwise the area hides, drops its item and has the popup clear the row marks,
// since no item is on show any more.
bool ZuUIL_CodexPopup_Home_Popup_Content::Close() {
    if (!gameObject()->ActiveInHierarchy()) return false;
    gameObject()->SetActive(false);
    Clear();
    if (auto* popup = GetComponentInParent<ZuUIL_CodexPopup_Home_Popup>(true)) popup->RaiseDeselect(false);
    return true;
}

void ZuUIL_CodexPopup_Home_Popup_Content::OnClick_Btn_Close() { Close(); }
