/*
 * Builds and fills a window with two legal texts next to each other. BuildTemplate derives the
 * names of the tables and labels from two part names, and _OnCreate finds the same objects by the
 * full names to set their texts. _SetData then lays out the tables on each opening, so it relies
 * on _OnCreate having stored them.
 */
#include "settings/popups/ZuUIL_TermAgreePopup.h"

#include <string>

#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"

namespace {

pf::SceneObject* TermChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

} // namespace

void ZuUIL_TermAgreePopup::BuildTemplate(pf::SceneObject& root) {
    // A panel of its own, which takes the popups' next depth when shown, so
    // the popup draws and takes touches above the settings popup it opens
    // from; its window takes a touch between its parts.
    root.AddComponent<pf::ui::Panel>();
    dw::templates::Hit<pf::ui::Sprite>(root, "Window", 0, 0, 1000, 600, 0, pf::TemplateRoot::UI);
    // The two texts side by side, each under its title; the close button at
    // the window's top right corner.
    float x = -250.f;
    // Each part yields a table and two labels, for example "Table_AccessTerms",
    // "Label_AccessTermsTitle" and "Label_AccessTerms"; _OnCreate spells these names out, so a
    // changed part name must change there too. The first column stands at x -250 and the second at
    // 250.
    for (const char* part : {"AccessTerms", "PrivacyPolicy"}) {
        const std::string name(part);
        pf::SceneObject* table = dw::templates::Place(root, ("Table_" + name).c_str(), x, 250, pf::TemplateRoot::UI);
        auto* column = table->AddComponent<pf::ui::Table>();
        // With a single column the cells stack, and the title child is made before the text child
        // so that it takes the upper place.
        column->columns = 1;
        column->pivot = pf::ui::Pivot::Top;
        column->cellAlignment = pf::ui::Pivot::Top;
        TermChild(*table, ("Label_" + name + "Title").c_str())->AddComponent<pf::ui::Label>()->SetDepth(10);
        TermChild(*table, ("Label_" + name).c_str())->AddComponent<pf::ui::Label>()->SetDepth(10);
        x += 500.f;
    }
    dw::templates::Hit<pf::ui::Sprite>(root, "Btn_Close", 470, 270, 60, 60, 10, pf::TemplateRoot::UI);
    root.AddComponent<ZuUIL_TermAgreePopup>();
}

void ZuUIL_TermAgreePopup::_OnCreate() {
    pf::Transform* self = gameObject()->transform();
    tbAccessTerms = pf::Ref<pf::ui::Table>(ZuUIComponent::FindComponent<pf::ui::Table>(self, "Table_AccessTerms", true));
    tbPrivacyPolicy =
        pf::Ref<pf::ui::Table>(ZuUIComponent::FindComponent<pf::ui::Table>(self, "Table_PrivacyPolicy", true));
    // The long texts come from LocalizationControl by path and key, while the titles below use
    // LocalizationDB.
    ZuUIComponent::SetLabel(self, "Label_AccessTerms",
                            LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::Setting_Info,
                                                             "Terms_Desc"));
    ZuUIComponent::SetLabel(self, "Label_PrivacyPolicy",
                            LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::Setting_Info,
                                                             "Personal_Desc"));
    ZuUIComponent::SetLabel(self, "Label_AccessTermsTitle", LocalizationDB::Dynamic("이용약관"));
    ZuUIComponent::SetLabel(self, "Label_PrivacyPolicyTitle", LocalizationDB::Dynamic("개인정보 보호정책"));
    SetCloseButton("Btn_Close");
}

void ZuUIL_TermAgreePopup::_SetData(const std::any&) {
    // The layout depends on the size of the filled labels, so it is done here, after _OnCreate has
    // set the texts. A table that was not found is skipped.
    for (pf::ui::Table* table : {tbAccessTerms.Get(), tbPrivacyPolicy.Get()})
        if (table) table->Reposition();
}
