#pragma once
// The cards' part of the battle's start-up: the card screen's animation types
// (ZuCardActionController, the merge).
void RegisterCardController();
