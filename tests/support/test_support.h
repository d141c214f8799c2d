// SPDX-License-Identifier: MIT
// Everything a GoogleTest program of this suite shares, in one include.
#ifndef TARNWICK_TESTS_TEST_SUPPORT_H
#define TARNWICK_TESTS_TEST_SUPPORT_H

#include "console.h"
#include "files.h"
#include "golden.h"
#include "runs.h"
#include "in_temp_directory.h"
#include "screen_run.h"
#include "texts.h"

#endif
