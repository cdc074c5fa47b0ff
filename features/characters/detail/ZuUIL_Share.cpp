/*
 * Lays out the share card, finds its labels and sprites again by name, and fills them for the
 * current player and skin. The names given to the widgets in BuildTemplate are the ones _OnCreate
 * searches for, so the two must change together. SetInfo takes the skin from the list on the
 * detail screen and uses that one value for the label, the record and the picture, which keeps
 * them in step. Going back closes the card unless a capture is under way.
 */
#include "features/characters/detail/ZuUIL_Share.h"

#include "battle/presentation/SkinRenderer.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"

void ZuUIL_Share::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0, 0, 1280, 720, 50);
    pf::SceneObject* picture = Place(root, SKIN_RENDERER, -200, 0);
    pf::CreateChild(*picture, "Live2D", pf::TemplateRoot::UI);
    SkinRenderer::BuildPicture(*picture);
    Caption(root, "Label_Name", 300, 100, 52);
    Caption(root, "Label_Skin", 300, 50, 52);
    Place(root, "Sprite_Title", 300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(52);
    Place(root, "Sprite_Title_Label", 300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(53);
    Place(root, SPRITE_QR, 500, -250)->AddComponent<pf::ui::Sprite>()->SetDepth(52);
    // Close takes y 320 while capture and share take y -320 on the opposite edge, at x 300 and
    // 450.
    for (const auto& [name, x] : {std::pair{BUTTON_CLOSE, 580.f}, std::pair{BUTTON_CAPTURE, 300.f},
                                  std::pair{BUTTON_SHARE, 450.f}})
        Hit<pf::ui::Sprite>(root, name, x, name == BUTTON_CLOSE ? 320.f : -320.f, 120, 80, 54);
    root.AddComponent<ZuUIL_Share>();
}

void ZuUIL_Share::_OnCreate() {
    pf::Transform* root = transform();
    _nameLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Name", true));
    _skinLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_Skin", true));
    _titleSprite = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(root, "Sprite_Title", true));
    _titleLabelSprite =
        pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(root, "Sprite_Title_Label", true));
}

void ZuUIL_Share::SetInfo() {
    // Any link from the screen to the skin list may be null; the card is then filled for skin 0
    // with no record.
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    ZuUIL_CharacterDetail_Part_Normal* page = screen ? screen->p_partNormal() : nullptr;
    ZuUIL_CharacterDetail_Skin* list = page ? page->p_characterDetailSkin() : nullptr;
    const int skin = list ? list->p_selectedSkinType : 0;
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Without a user the text is formatted with an empty nickname.
    ZuUIComponent::SetLabel(_nameLabel.Get(),
                            LocalizationDB::StringFormat(NICKNAME_KEY,
                                                         pf::ui::Markup::EscapeSymbols(user ? user->nickname : "")));
    ZuUIComponent::SetLabel(_skinLabel.Get(), LocalizationDB::CharacterSkinName(skin));
    const ProductDB* products = GameDB::product();
    const ResearcherTitleType* title =
        products && user ? products->FindResearcherTitle(user->researcherTitleCode) : nullptr;
    // A title whose code is 0 or less counts as no title, so SetTitleSprite gets null for it just
    // as it does after a failed lookup.
    SetTitleSprite(title && title->p_code() > 0 ? title : nullptr);
    const Duskwarden::Model::CharacterSkin* record = list ? list->FindSkin(skin) : nullptr;
    if (SkinRenderer* renderer = skinRenderer.Get()) renderer->SetSkin(skin, record && record->activeLive2D, false, true);
}

bool ZuUIL_Share::_OnBack() {
    // The picture being captured must not lose its card.
    if (_calledCaptureScreenshot) return false;
    Close();
    return true;
}
