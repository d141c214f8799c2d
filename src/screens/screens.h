// The console guide's screens. Each runs once over the catalogue, reading
// standard input and writing standard output, and returns to its caller.
#ifndef TARNWICK_SCREENS_SCREENS_H
#define TARNWICK_SCREENS_SCREENS_H

namespace tarnwick {

void print_usage(const char* program_name);

}  // namespace tarnwick

#endif
