#include "data/model/Inventory.h"
