#pragma once
// The search's part of the exploration's start-up: a run's search machine is
// a ZuSearchController (dw::ExpeditionHooks::searchControllerCreate).
void RegisterSearchController();
