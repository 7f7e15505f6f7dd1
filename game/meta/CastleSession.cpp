#include "game/meta/CastleSession.h"

CastleSession& CastleSession::Get() {
    static CastleSession session;
    return session;
}

void CastleSession::Open(const CastleInfo& castle, const levels::LevelModel& level) {
    info = castle;
    model = level;
    open = true;
    playTest = false;
}

void CastleSession::Close() {
    open = false;
    playTest = false;
}
