/* The C timer stand-in of c_timer.c. */
#ifndef KELVO_TESTS_C_TIMER_H
#define KELVO_TESTS_C_TIMER_H

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*c_timer_tick)(void* data, int tick);

/* Calls `tick` with `data` and the tick number (from 1), `ticks` times;
 * returns how many ticks fired. */
int c_timer_run(c_timer_tick tick, void* data, int ticks);

#ifdef __cplusplus
}
#endif

#endif
