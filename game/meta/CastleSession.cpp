/*
 * Holds the open castle and the ids that still owe a proof, shared through one instance. Close
 * only clears the flag; info and model keep their last values.
 */
#include "game/meta/CastleSession.h"

#include <algorithm>

CastleSession& CastleSession::Get() {
    static CastleSession session;
    return session;
}

void CastleSession::Open(const CastleInfo& castle, const levels::LevelModel& level) {
    info = castle;
    model = level;
    open = true;
}

void CastleSession::Close() { open = false; }

void CastleSession::OweProof(const std::string& id) {
    // The Unproven test keeps an id from being listed twice and leaves it at its first place in
    // the queue.
    if (!id.empty() && !Unproven(id)) owed.push_back(id);
}

void CastleSession::ProofPaid(const std::string& id) {
    owed.erase(std::remove(owed.begin(), owed.end(), id), owed.end());
}

bool CastleSession::Unproven(const std::string& id) const {
    return std::find(owed.begin(), owed.end(), id) != owed.end();
}
