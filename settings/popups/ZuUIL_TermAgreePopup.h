#pragma once
// The terms popup (p_termAgree, template "UIL_TermAgreePopup"): the terms of
// use and the privacy policy, each a title over its text in a table that
// lays itself out again on every opening.
#include <any>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Table;
}
} // namespace pf

class ZuUIL_TermAgreePopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_TermAgreePopup";

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::Table> tbAccessTerms;
    pf::Ref<pf::ui::Table> tbPrivacyPolicy;
};
