#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

int main(int, char**) {
    engine::Time::SetVirtualClock(true);
    engine::Runtime::StepFrames(1);
    return 0;
}
