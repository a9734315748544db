#pragma once

// The timer that wakes a configure watch (configure_watch.h) when its next step is due: the dialog's
// configure controller and the batch view each run one.
#include "core/configure/configure_watch.h"

class QTimer;

// Starts the timer for the watch's next step, or stops it when none is due.
void ArmWatchTimer(QTimer& timer, const ConfigureWatch& watch);
