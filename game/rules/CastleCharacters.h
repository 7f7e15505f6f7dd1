#pragma once

namespace levels {

// The identifiers a generated castle is made of: the game's own characters, which the rules do not know.
// Ranges are [first, first + count).
struct CastleCharacters {
    int hero = 0;
    int coin = 0;
    int gem = 0;
    int enemyFirst = 0;
    int enemyCount = 1;
    int boss = 0;
    int adder = 0;
    int multiplier = 0;  // a negative power divides
    int trapFirst = 0;
    int trapCount = 1;
    int weaponFirst = 0;
    int weaponCount = 1;
    int randomPower = 0;
    int randomWeapon = 0;
    int key = 0;
    int princess = 0;
};

}  // namespace levels
