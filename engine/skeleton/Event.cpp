/*
 * Returns the declared name, or a static empty string so the reference stays valid.
 */
#include "engine/skeleton/Event.h"

namespace engine {

const std::string& Event::name() const {
    static const std::string empty;
    return data ? data->name : empty;
}

}  // namespace engine
