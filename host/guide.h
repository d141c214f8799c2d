// SPDX-License-Identifier: MIT
// The interactive guide: the host's own main menu over every screen.
#ifndef TARNWICK_HOST_GUIDE_H
#define TARNWICK_HOST_GUIDE_H

#include <string>

namespace tarnwick::host {

// Shows the menu, runs the chosen screen and shows the menu again, until
// the exit choice or the end of standard input. Returns exit_success.
int run_guide(const std::string& program_name);

}  // namespace tarnwick::host

#endif
