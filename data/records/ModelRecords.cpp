#include "data/records/ModelRecords.h"

// The records of ModelRecords.h are kept whole or read in their own family
// headers; nothing here needs code of its own.
