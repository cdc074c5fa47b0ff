#pragma once
// The effects' part of the battle's start-up: the battle controller learns its
// operations on units and effects (its Actions()).
void RegisterExpeditionBattleEffects();
