/*
 * Builds fixed tables from one level, then plays moves on a HeroState that the caller owns. The
 * constructor numbers the rooms, links them, works out what is on screen from each, and sums what
 * each still holds. Start gives the first state; Resolve, through Meet, advances it by one move,
 * and Enter is the short form a search calls. The remaining queries read the state and the tables
 * without changing either. Room numbers index the tables and the state's progress alike, so their
 * order must not change after construction.
 */
#include "game/rules/LevelRules.h"

#include <algorithm>
#include <cmath>

#include "game/rules/CameraFraming.h"
#include "game/rules/CellType.h"
#include "game/rules/PowerRules.h"
#include "game/rules/WinCondition.h"

namespace levels {
LevelRules::LevelRules(const LevelModel& model, const CharCatalog& catalog, RulesOptions opts)
    : cols(model.cols), rowsCount(model.rows), codition(model.codition), options(opts) {
    // The order matters: the later steps read rooms, BuildBounds also needs required, and
    // BuildVisibility passes this half-built object to the camera framing.
    BuildRooms(model, catalog);
    BuildNeighbours(model);
    BuildVisibility(model);
    BuildBounds();
}

// Fills tables over the characters still standing: entry i covers character i to the last, and
// entry n, for a cleared room, is neutral. A room's progress is therefore the index to read.
void LevelRules::BuildBounds() {
    for (size_t r = 0; r < rooms.size(); ++r) {
        const RoomInfo& room = rooms[r];
        const size_t n = room.chars.size();
        std::vector<int64_t> gain(n + 1, 0), enemy(n + 1, -1);
        std::vector<double> multiplier(n + 1, 1.0);
        std::vector<uint8_t> dividers(n + 1, 0);
        // Runs backwards, since each entry extends the one after it. An adder of 5, a multiplier
        // of 3 and a random power of 4 give gains 5, 0, 0, 0 and multipliers 3, 3, 1, 1.
        for (size_t i = n; i-- > 0;) {
            const int v = room.chars[i].power;
            const CharKind k = room.kinds[i];
            dividers[i] =
                static_cast<uint8_t>(dividers[i + 1] + (k == CharKind::MULTIPLIER && v < 0 ? 1 : 0));
            const bool gains = k == CharKind::ENEMY || k == CharKind::BOSS || k == CharKind::ADDER ||
                               k == CharKind::WEAPON || (k == CharKind::AD_WEAPON && options.adsWatched);
            // A random power counts as its stored value negated, the same worst draw Meet uses: -3
            // is a gain of 3, while 4 is a loss. Losses count as 0 below, because Hopeless needs
            // the most the hero could have, not the likely amount.
            const int64_t got = gains ? v : k == CharKind::RANDOM_POWER ? -int64_t{v} : 0;
            gain[i] = gain[i + 1] + std::max<int64_t>(0, got);
            multiplier[i] = multiplier[i + 1] * (k == CharKind::MULTIPLIER && v > 1 ? v : 1);
            // Enemies standing behind the last character the win needs can be left alone, so they
            // set no bar.
            const bool needed = i < required[r] && (k == CharKind::ENEMY || k == CharKind::BOSS);
            enemy[i] = std::max(enemy[i + 1], needed ? int64_t{v} : int64_t{-1});
        }
        gainLeft.push_back(std::move(gain));
        multiplierLeft.push_back(std::move(multiplier));
        enemyNeeded.push_back(std::move(enemy));
        dividersLeft.push_back(std::move(dividers));
    }
}

int LevelRules::SafeMove(const HeroState& state, const RoomSet& view, const RoomSet& free) const {
    bool dividers = false;
    // A divider left in any room makes early gains doubtful: with 10 power, a gain of 4 and a
    // halving, taking the gain first leaves 7, taking it last leaves 9.
    for (size_t r = 0; r < rooms.size() && !dividers; ++r) dividers = dividersLeft[r][state.progress[r]] > 0;
    int safe = -1;
    view.ForEach([&](int r) {
        // ForEach visits the whole set, so once a move is found the remaining rooms are skipped
        // here. Free rooms have nobody left to take.
        if (safe >= 0 || free.Has(r)) return;
        const RoomInfo& room = rooms[static_cast<size_t>(r)];
        const size_t p = state.progress[static_cast<size_t>(r)];
        // Holds for the last character alone; a cleared room has p equal to the size and fails
        // too.
        if (p + 1 != room.chars.size()) return;
        const int v = room.chars[p].power;
        bool keeps = false;
        switch (room.kinds[p]) {
            case CharKind::ITEM:
            case CharKind::RANDOM_SKIN:
            case CharKind::RANDOM_WEAPON:
            case CharKind::KEY:
                keeps = true;
                break;
            case CharKind::ADDER:
            case CharKind::WEAPON:
                keeps = !dividers && v >= 0;
                break;
            case CharKind::ENEMY:
            case CharKind::BOSS:
                keeps = !dividers && v >= 0 && HeroBeats(state.power, int64_t{v});
                break;
            default:
                break;
        }
        if (!keeps) return;
        HeroState next = state;
        bool overflow = false;
        // Tried on a copy, so the caller's state stays as it was.
        const StepResult step = Enter(next, r, overflow);
        if (step == StepResult::WON) {
            safe = r;
        } else if (step == StepResult::ALIVE) {
            const RoomSet after = View(next, FreeRooms(next));
            // The move also shifts the hero, which can put rooms out of reach. No room of the old
            // view may be missing: from {1, 2}, a new view of {1, 2, 5} passes and {1, 5} does
            // not.
            if ((view & ~after).Any() == false) safe = r;
        }
    });
    return safe;
}

// Compares the strongest enemy still needed with a ceiling on the power before that fight. With 10
// power, 35 left to gain including that enemy's own 30, and a multiplier of 2, the ceiling is (10
// + 35 - 30) * 2 = 30. That ties with 30, and a tie loses, so the state is hopeless.
bool LevelRules::Hopeless(const HeroState& state) const {
    int64_t gain = 0, enemy = -1;
    double multiplier = 1.0;
    for (size_t r = 0; r < rooms.size(); ++r) {
        const size_t p = state.progress[r];
        gain += gainLeft[r][p];
        multiplier *= multiplierLeft[r][p];
        enemy = std::max(enemy, enemyNeeded[r][p]);
    }
    // With no needed enemy left this bound proves nothing, so the answer is false, not a promise
    // of a win.
    if (enemy < 0) return false;
    // The enemy's own power comes only after the fight.
    const double most = static_cast<double>(state.power + gain - enemy) * multiplier;
    return !HeroBeats(most, static_cast<double>(enemy));
}

void LevelRules::BuildVisibility(const LevelModel& model) {
    const size_t n = std::min(rooms.size(), static_cast<size_t>(kMaxRooms));
    // Starts with every room seeing everything, which is what stays when the screen limit is off.
    visible.assign(rooms.size(), ~RoomSet{});
    if (!options.onScreenOnly) return;
    for (size_t r = 0; r < n; ++r) {
        Framing f = CameraFraming::FrameRoom(model, *this, static_cast<int>(r), options.aspect);
        // The hero's own room is put in first, so it is a target wherever the camera's centre
        // falls.
        RoomSet mask = RoomSet::Of(static_cast<int>(r));
        for (size_t o = 0; o < n; ++o) {
            double x, y;
            CameraFraming::RoomPosition(model, rooms[o], x, y);
            // The framing's size is half the height of the picture: a size of 10 at aspect 0.5625
            // reaches 10 up and down but 5.625 sideways. A centre right on the edge counts as on
            // screen.
            if (std::abs(x - f.centerX) <= f.size * options.aspect && std::abs(y - f.centerY) <= f.size) {
                mask.Add(static_cast<int>(o));
            }
        }
        visible[r] = mask;
    }
}

bool LevelRules::DependsOnAdvertisement(const HeroState& state, int r) const {
    const RoomInfo& room = rooms[static_cast<size_t>(r)];
    const size_t p = state.progress[static_cast<size_t>(r)];
    // The bound on p comes before the lookup, as a cleared room has no next character.
    return !options.adsWatched && p < room.kinds.size() && room.kinds[p] == CharKind::AD_WEAPON;
}

RoomSet LevelRules::Targets(const HeroState& state) const {
    // Without a valid room to stand in there is no framing, so unlocking alone decides.
    if (state.room < 0 || state.room >= static_cast<int>(visible.size())) return state.unlocked;
    return state.unlocked & visible[static_cast<size_t>(state.room)];
}

RoomSet LevelRules::FreeRooms(const HeroState& state) const {
    RoomSet free;
    for (size_t r = 0; r < rooms.size(); ++r) {
        const RoomInfo& room = rooms[r];
        if (state.progress[r] < room.chars.size()) continue;
        // Tests the neighbours, not a record of visits: a room that was empty from the start is
        // free too once it and all its neighbours are unlocked.
        if ((room.neighbourMask & ~state.unlocked).Any() || !state.unlocked.Has(static_cast<int>(r)))
            continue;
        free.Add(static_cast<int>(r));
    }
    return free;
}

// Spreads out from the hero's room: each room reached adds what is on screen from it, and the free
// ones among those are reached next. If room 0 shows free room 1 and room 1 shows room 2, the view
// holds room 2.
RoomSet LevelRules::View(const HeroState& state, const RoomSet& free) const {
    if (!options.onScreenOnly) return state.unlocked;
    RoomSet reach = RoomSet::Of(state.room), frontier = reach, view;
    while (frontier.Any()) {
        frontier.ForEach([&](int c) {
            if (c < static_cast<int>(visible.size())) view |= visible[static_cast<size_t>(c)];
        });
        // Leaving out the rooms already reached makes the frontier run dry, which ends the loop.
        frontier = view & state.unlocked & free & ~reach;
        reach |= frontier;
    }
    return view & state.unlocked;
}

// A breadth-first search over free rooms, so the path found has the fewest stops. In from, -2
// marks a room not seen yet and -1 the start.
std::vector<int> LevelRules::FreePath(const HeroState& state, int r) const {
    if (Targets(state).Has(r) || state.room < 0) return {};
    const RoomSet free = FreeRooms(state);
    std::vector<int> from(rooms.size(), -2);
    std::vector<int> queue{state.room};
    from[static_cast<size_t>(state.room)] = -1;
    for (size_t head = 0; head < queue.size(); ++head) {
        const int c = queue[head];
        if (visible[static_cast<size_t>(c)].Has(r)) {
            std::vector<int> path;
            // Walks back to the hero, then reverses. If room 0 shows 4, 4 shows 7 and 7 shows the
            // target, the list is 7, 4 and the result 4, 7; neither the start nor the target is in
            // it.
            for (int at = c; at != state.room; at = from[static_cast<size_t>(at)]) path.push_back(at);
            return {path.rbegin(), path.rend()};
        }
        (visible[static_cast<size_t>(c)] & free & state.unlocked).ForEach([&](int n) {
            if (from[static_cast<size_t>(n)] != -2) return;
            from[static_cast<size_t>(n)] = c;
            queue.push_back(n);
        });
    }
    return {};
}

void LevelRules::BuildRooms(const LevelModel& model, const CharCatalog& catalog) {
    for (int y = 0; y < model.rows; ++y) {
        for (int x = 0; x < model.cols; ++x) {
            const CellEntry& cell = *model.Cell(x, y);
            // A big room is made once, at its bottom-right cell; BuildNeighbours maps its other
            // three cells to it.
            if (cell.type != CELL_NORMAL && cell.type != BIG_BR) continue;
            RoomInfo room{x, y, cell.type == BIG_BR, {}, {}, {}, {}};
            for (const CharEntry& ch : cell.chars) {
                CharKind kind = catalog.Kind(ch.charID);
                if (kind == CharKind::HERO) {
                    // The room is pushed after its characters are read, so the current size is the
                    // number it will get.
                    heroRoom = static_cast<int>(rooms.size());  // a later hero replaces an earlier one
                    heroPower = ch.power;
                    continue;
                }
                room.chars.push_back(ch);
                room.kinds.push_back(kind);
            }
            if (room.chars.size() > kMaxCharsPerRoom) tooLarge = true;
            // Characters are dealt with in standing order, so reaching the last needed one means
            // passing those in front. For an item, an enemy and an item where just the enemy
            // matters, the need is 2.
            uint8_t need = 0;
            for (size_t i = 0; i < room.kinds.size(); ++i) {
                if (WinNeeds(room.kinds[i], codition)) need = static_cast<uint8_t>(i + 1);
            }
            required.push_back(need);
            rooms.push_back(std::move(room));
        }
    }
    if (rooms.size() > kMaxRooms) tooLarge = true;
    // A missing hero clears playable but leaves tooLarge false, which keeps the two cases apart
    // for callers.
    if (heroRoom < 0 || tooLarge) playable = false;
}

void LevelRules::BuildNeighbours(const LevelModel& model) {
    cellRoom.assign(static_cast<size_t>(cols * rowsCount), -1);
    for (int y = 0; y < rowsCount; ++y) {
        for (int x = 0; x < cols; ++x) {
            int type = model.CellType(x, y);
            // Shifts the other corners of a big room to its bottom-right cell: a top-left at (2,
            // 3) becomes (3, 4). A cell with no room finds no match and gets -1.
            int ix = x + (type == BIG_TL || type == BIG_BL ? 1 : 0);
            int iy = y + (type == BIG_TL || type == BIG_TR ? 1 : 0);
            cellRoom[static_cast<size_t>(y * cols + x)] = RoomByIndex(ix, iy);
        }
    }
    // Needs cellRoom complete, since a neighbour may lie further down the grid than the room
    // itself.
    for (RoomInfo& room : rooms) {
        const std::vector<std::array<int, 2>> cells = NeighbourCells(room.x, room.y, room.big);
        for (const auto& c : cells) {
            int n = RoomByIndexCell(c[0], c[1]);
            // Rooms past the limit have no place in a state's progress, so no link leads to them.
            if (n < 0 || n >= kMaxRooms) continue;
            room.neighbours.push_back(n);
            room.neighbourMask.Add(n);
        }
    }
}

// Matches a room's own index, so for a big room the bottom-right cell alone finds it;
// RoomByIndexCell accepts any cell it covers.
int LevelRules::RoomByIndex(int x, int y) const {
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i].x == x && rooms[i].y == y) return static_cast<int>(i);
    }
    return -1;
}

int LevelRules::RoomByIndexCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= cols || y >= rowsCount) return -1;
    return cellRoom[static_cast<size_t>(y * cols + x)];
}

HeroState LevelRules::Start() const {
    HeroState s;
    s.power = heroPower;
    s.room = heroRoom;
    // Without a hero the state keeps room -1 and nothing unlocked.
    if (heroRoom >= 0 && heroRoom < kMaxRooms) {
        s.unlocked = RoomSet::Of(heroRoom) | rooms[static_cast<size_t>(heroRoom)].neighbourMask;
    }
    return s;
}

Step LevelRules::Resolve(HeroState& state, int r, const Chance& chance) const {
    const RoomInfo& room = rooms[static_cast<size_t>(r)];
    Step step;
    step.room = r;
    step.powerBefore = state.power;
    step.keysBefore = state.keys;
    // Copied before Meet advances it; the comparison further down tells whether the character was
    // really dealt with.
    const size_t p = state.progress[static_cast<size_t>(r)];
    if (p < room.chars.size()) {
        step.met = static_cast<int>(p);
        step.character = room.chars[p];
        step.kind = room.kinds[p];
    }
    // Moving in and unlocking come before the meeting, so they stand even when the hero dies
    // there.
    state.room = r;
    state.unlocked |= room.neighbourMask;
    if (step.kind == CharKind::RANDOM_POWER)
        step.drawn = chance.draw.value_or(-int64_t{step.character.power});
    bool checkClear = true;
    // checkClear starts true and Meet can turn it off for this one move.
    const StepResult result = Meet(state, room, r, chance, checkClear);
    step.powerAfter = state.power;
    step.keysAfter = state.keys;
    // Overflow is a flag alone: the 64-bit power goes on unclipped.
    step.overflow = state.power > kMaxPower || state.power < -kMaxPower;
    step.died = result == StepResult::DEAD;
    step.cleared = Cleared(state, r);
    // A met condition is not enough: the room just entered must be cleared as well. A random
    // weapon taken last skips the test, and going into that cleared room again then wins.
    step.won = result == StepResult::WON ||
               (result == StepResult::ALIVE && checkClear && step.cleared && ConditionHolds(state));
    // Taken into the bag: what the hero picks up, and a weapon once it is equipped.
    const bool taken = step.met >= 0 && state.progress[static_cast<size_t>(r)] > p;
    switch (step.kind) {
        case CharKind::ITEM:
        case CharKind::KEY:
        case CharKind::RANDOM_WEAPON:
        case CharKind::WEAPON:
        case CharKind::AD_WEAPON:
            // Not given on a death, which a weapon of negative power can cause, nor for an
            // unwatched advertisement, where progress stood still.
            if (taken && !step.died) step.reward = CharEntry{step.character.charID, 1};
            break;
        case CharKind::ENEMY:
        case CharKind::BOSS:
            if (taken && !step.died && chance.loot && chance.loot->power > 0) step.reward = chance.loot;
            break;
        default:
            break;
    }
    return step;
}

StepResult LevelRules::Enter(HeroState& state, int r, bool& overflow) const {
    const Step step = Resolve(state, r);
    if (step.overflow) overflow = true;
    return step.Result();
}

// Deals with the room's next character. ALIVE does not imply progress: a princess without a key
// and an unwatched weapon stay first in line and hold back those behind them.
StepResult LevelRules::Meet(HeroState& state, const RoomInfo& room, int r, const Chance& chance,
                            bool& checkClear) const {
    // A reference, so each increment below advances the state itself.
    uint8_t& p = state.progress[static_cast<size_t>(r)];
    // A freed princess stays in her room but asks nothing more.
    if (p >= room.chars.size()) return StepResult::ALIVE;
    const int value = room.chars[p].power;
    // Progress moves on even when the change is fatal, and the power is then set to 0. A lost
    // fight returns earlier and leaves both as they were.
    auto add = [&](int64_t amount) {
        state.power += amount;
        ++p;
        if (PowerLeft(state.power)) return StepResult::ALIVE;
        state.power = 0;
        return StepResult::DEAD;
    };
    switch (room.kinds[p]) {
        case CharKind::ENEMY:
        case CharKind::BOSS:
            // With 5 power a foe of 4 falls and leaves 9, while a foe of 5 kills.
            if (!HeroBeats(state.power, int64_t{value})) return StepResult::DEAD;
            return add(value);
        case CharKind::ADDER:
        case CharKind::WEAPON:
            return add(value);
        case CharKind::AD_WEAPON:
            // What the move reports about the advertisement overrides the option; the option
            // answers when it reports nothing.
            if (chance.adWatched.value_or(options.adsWatched)) return add(value);
            return StepResult::ALIVE;
        case CharKind::RANDOM_POWER:
            return add(chance.draw.value_or(-static_cast<int64_t>(value)));
        case CharKind::MULTIPLIER:
            // No test for power left follows, so a multiplier does not end the attempt by itself.
            state.power = Multiplied(state.power, value);
            ++p;
            return StepResult::ALIVE;
        case CharKind::RANDOM_WEAPON:
            // Equipping sets the hero back to idle, so this action never tests the room for clearing.
            checkClear = false;
            ++p;
            return StepResult::ALIVE;
        case CharKind::KEY:
            ++state.keys;
            ++p;
            return StepResult::ALIVE;
        case CharKind::PRINCESS:
            if (state.keys > 0) {
                --state.keys;
                ++p;
            }
            return StepResult::ALIVE;
        // Items and random skins land here: they count as dealt with and change no power.
        default:
            ++p;
            return StepResult::ALIVE;
    }
}

bool LevelRules::Cleared(const HeroState& state, int r) const {
    return state.progress[static_cast<size_t>(r)] >= rooms[static_cast<size_t>(r)].chars.size();
}

// Looks at every room, as needed characters may stand in several; with nothing required it holds
// from the start.
bool LevelRules::ConditionHolds(const HeroState& state) const {
    for (size_t r = 0; r < rooms.size(); ++r) {
        if (state.progress[r] < required[r]) return false;
    }
    return true;
}

int LevelRules::Remaining(const HeroState& state) const {
    int left = 0;
    // Progress can run past the need, so each room is floored at 0: a need of 2 with 3 dealt with
    // adds 0, not -1, which would hide work left elsewhere.
    for (size_t r = 0; r < rooms.size(); ++r) left += std::max(0, required[r] - state.progress[r]);
    return left;
}

}  // namespace levels
