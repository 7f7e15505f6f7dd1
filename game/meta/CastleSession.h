#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/meta/CastleInfo.h"
#include "game/rules/LevelModel.h"

// The castle the workshop has open, kept across its scene changes: the editor writes it, a play-test
// reads it, and the editor comes back to it after the play-test.
class CastleSession {
  public:
    CastleInfo info;
    levels::LevelModel model;
    bool open = false;
    // What the editor or the list shows next (a play-test's end, a refused link).
    std::string notice;
    // A shared code that came with the start (a link): the list takes it when Home first shows.
    std::string incoming;

    static CastleSession& Get();
    void Open(const CastleInfo& castle, const levels::LevelModel& level);
    void Close();

    // Saved castles whose proof is still to come (pasted, or left before their proof landed), oldest
    // first: the list proves them one by one off the frame.
    void OweProof(const std::string& id);
    void ProofPaid(const std::string& id);
    bool Unproven(const std::string& id) const;
    const std::vector<std::string>& Owed() const { return owed; }

  private:
    std::vector<std::string> owed;
};
