#pragma once

class QWidget;

namespace app {

// With ZARVEL_REPORT_SHOWN=1 in the environment, prints "shown <ms>" once on
// standard output, <ms> being the wall clock in milliseconds since the epoch
// when the window's first frame has been drawn. Start-up benchmarks read it.
void reportShownWhenAsked(QWidget& window);

}  // namespace app
