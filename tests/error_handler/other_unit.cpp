// A second translation unit that includes the catalogue, so the test binary
// shows that several units link and share one table.
#include "error_codes.h"

const void* catalogueSeenByOtherUnit() { return &பிழை_அகராதி; }
