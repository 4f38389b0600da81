/*
 * Declares the call that enters the shop components in a registry.
 */
#pragma once
#include "game/platform/Reflection.h"

namespace game {
void registerShopsClasses(vg::ClassRegistry& registry);
}
