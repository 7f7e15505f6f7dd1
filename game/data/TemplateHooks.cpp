/*
 * Holds the one set of hooks, built on first use.
 */
#include "game/data/TemplateHooks.h"

TemplateHooks& TemplateHooks::Get() {
    static TemplateHooks hooks;
    return hooks;
}
