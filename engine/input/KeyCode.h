#pragma once

namespace engine {

// Keys the game reads. ESCAPE is also the phone's back key.
enum class KeyCode {
    NONE = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    ALPHA0, ALPHA1, ALPHA2, ALPHA3, ALPHA4, ALPHA5, ALPHA6, ALPHA7, ALPHA8, ALPHA9,
    ESCAPE, SPACE, RETURN, BACKSPACE, TAB,
    LEFT_ARROW, RIGHT_ARROW, UP_ARROW, DOWN_ARROW,
    COUNT
};

}  // namespace engine
