#include "data/model/FieldCharacter.h"
