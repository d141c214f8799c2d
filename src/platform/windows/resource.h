// SPDX-License-Identifier: MIT
// Identifiers of the DLL's resources.
#ifndef TARNWICK_PLATFORM_WINDOWS_RESOURCE_H
#define TARNWICK_PLATFORM_WINDOWS_RESOURCE_H

// Kept for hosts that look it up; the library itself never loads it.
#define IDS_SOCKETS_INIT_FAILED 101

#define IDR_TYPELIB 1

#endif
