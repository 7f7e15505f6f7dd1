/*
 * Routes access to root objects to the installed host's scenes, or to a holding list that takes
 * new roots while no host is installed.
 */
#include "engine/object/RootHost.h"

#include "engine/object/GameObject.h"
#include "engine/object/RootList.h"

namespace engine {

namespace {

RootHost*& Installed() {
    static RootHost* host = nullptr;
    return host;
}

RootList& Holding() {
    static RootList list;
    return list;
}

}  // namespace

void RootHost::Install(RootHost* host) { Installed() = host; }

RootList& RootHost::Active() { return Installed() ? Installed()->ActiveRoots() : Holding(); }

void RootHost::ForEach(const std::function<void(RootList&)>& fn) {
    if (Installed()) Installed()->ForEachLoaded(fn);
    // Roots still in the holding list are visited after the host's own.
    if (Holding().rootCount() > 0) fn(Holding());
}

}  // namespace engine
