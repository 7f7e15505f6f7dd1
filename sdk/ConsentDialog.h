#pragma once
#include <functional>

namespace sdk {

// The consent module's open dialog (consent or privacy options), answered by accept or decline.
// Under --virtual-time it accepts itself after a while unless someone answers first.
class ConsentDialog {
  public:
    enum class Kind { CONSENT = 0, PRIVACY_OPTIONS = 1 };

    static bool IsOpen();
    static Kind kind();
    static void Open(Kind kind, std::function<void(bool accepted)> onAnswer);
    static void Accept();
    static void Decline();

    static void Update(double dt);
    static void ResetState();
};

}  // namespace sdk
