/*
 * Takes the frame off the minimum window size, stopping at 0; a frame 10 wide leaves 184 of 194.
 */
#include "app/main/minimum_size.h"

#include <algorithm>

int MinimumClientWidth(int frameExtraWidth) {
    return std::max(0, kMinimumWindowWidth - frameExtraWidth);
}

int MinimumClientHeight(int frameExtraHeight) {
    return std::max(0, kMinimumWindowHeight - frameExtraHeight);
}
