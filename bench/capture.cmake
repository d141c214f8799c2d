# SPDX-License-Identifier: MIT
# Runs the host for each start-up figure and keeps what it gives, so that
# the floor program can give the same bytes.
#   cmake -DHOST=tarnwick -DDIR=out -P capture.cmake
file(MAKE_DIRECTORY "${DIR}")
set(ENV{COLUMNS} 80)
execute_process(COMMAND "${HOST}" --version OUTPUT_FILE "${DIR}/version.out" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${HOST}" --value 500nm OUTPUT_FILE "${DIR}/value.out" COMMAND_ERROR_IS_FATAL LAST)
execute_process(COMMAND "${HOST}" --catalogue --json OUTPUT_FILE "${DIR}/catalogue-json.out" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${HOST}" --chart OUTPUT_FILE "${DIR}/chart.out" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${DIR}/chart.svg")
execute_process(COMMAND "${HOST}" --chart --svg chart.svg WORKING_DIRECTORY "${DIR}" COMMAND_ERROR_IS_FATAL ANY)
