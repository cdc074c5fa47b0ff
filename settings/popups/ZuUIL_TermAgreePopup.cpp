#include "settings/popups/ZuUIL_TermAgreePopup.h"

#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponent.h"

namespace {

pf::SceneObject* TermChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

} // namespace

void ZuUIL_TermAgreePopup::BuildTemplate(pf::SceneObject& root) {
    for (const char* part : {"AccessTerms", "PrivacyPolicy"}) {
        const std::string name(part);
        pf::SceneObject* table = TermChild(root, ("Table_" + name).c_str());
        table->AddComponent<pf::ui::Table>();
        TermChild(*table, ("Label_" + name + "Title").c_str())->AddComponent<pf::ui::Label>();
        TermChild(*table, ("Label_" + name).c_str())->AddComponent<pf::ui::Label>();
    }
    TermChild(root, "Btn_Close");
    root.AddComponent<ZuUIL_TermAgreePopup>();
}

void ZuUIL_TermAgreePopup::_OnCreate() {
    pf::Transform* self = gameObject()->transform();
    tbAccessTerms = pf::Ref<pf::ui::Table>(ZuUIComponent::FindComponent<pf::ui::Table>(self, "Table_AccessTerms", true));
    tbPrivacyPolicy =
        pf::Ref<pf::ui::Table>(ZuUIComponent::FindComponent<pf::ui::Table>(self, "Table_PrivacyPolicy", true));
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
    for (pf::ui::Table* table : {tbAccessTerms.Get(), tbPrivacyPolicy.Get()})
        if (table) table->Reposition();
}
