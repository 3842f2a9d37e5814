/* A stand-in for a C library that calls back into its user: a timer that
 * fires `ticks` times. Compiled as C, so it has no unwind tables; an
 * exception thrown through it would end the process. */
#include "c_timer.h"

int c_timer_run(c_timer_tick tick, void* data, int ticks) {
    int fired = 0;
    for (int i = 0; i < ticks; i++) {
        tick(data, i + 1);
        fired++;
    }
    return fired;
}
