#include "expedition/explore/search/SearchRegistration.h"

#include <memory>

#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/session/ExpeditionHooks.h"

void RegisterSearchController() {
    dw::ExpeditionHooks::Get().searchControllerCreate = [] {
        auto machine = std::make_shared<Duskwarden::PvE::Search::ZuSearchController>();
        machine->Initialize();
        return machine;
    };
}
