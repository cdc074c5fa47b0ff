#include "features/characters/collection/ZuUIL_Collection_Info.h"

#include <utility>

#include "platform/engine/SceneObject.h"

void ZuUIL_CollectionItemInfoView::BuildTemplate(pf::SceneObject&) {}
void ZuUIL_CollectionItemInfoView::Init() { _isInit = true; }
void ZuUIL_CollectionItemInfoView::Clear() { _bindInvenGoods.reset(); }
void ZuUIL_CollectionItemInfoView::SetData(std::shared_ptr<InvenGoods> invenGoods) {
    Clear();
    _bindInvenGoods = std::move(invenGoods);
}
void ZuUIL_CollectionItemInfoView::SetDimensions(bool) {}
void ZuUIL_CollectionItemInfoView::OnClickInteractionButton() {}
void ZuUIL_CollectionItemInfoView::OnClickSaleButton() {}
void ZuUIL_CollectionItemInfoView::UseExperienceTicket() {}
void ZuUIL_CollectionItemInfoView::UseNickChangeTicket() {}
void ZuUIL_CollectionItemInfoView::DecomposeDna() {}
void ZuUIL_CollectionItemInfoView::ChangeInvenGoods() {}
std::string ZuUIL_CollectionItemInfoView::SetVoiceTypeItem(const InvenGoods&, std::vector<InvenGoods>&) { return {}; }
std::string ZuUIL_CollectionItemInfoView::SetMonologueTypeItem(const InvenGoods&, std::vector<InvenGoods>&) {
    return {};
}
std::string ZuUIL_CollectionItemInfoView::SetResearcherTitleTypeItem(const InvenGoods&, std::vector<InvenGoods>&,
                                                                     UserCodeChange&) {
    return {};
}
std::string ZuUIL_CollectionItemInfoView::SetMatchingCardTypeItem(const InvenGoods&, std::vector<InvenGoods>&,
                                                                  UserCodeChange&) {
    return {};
}
