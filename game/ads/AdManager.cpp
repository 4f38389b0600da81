#include "game/ads/AdManager.h"

// The advert manager has no behaviour of its own yet: the advert service is not wired, and
// the start screen only enables it.
