#pragma once
// The effects' part of the battle's start-up: the session's effects learn
// the behaviours of their sub types (dw::ExpeditionHooks, effects block), and
// the battle controller its operations on units and effects (its Actions()).
void RegisterExpeditionBattleEffects();
