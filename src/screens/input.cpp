#include "screens/input.h"

#include <cstdio>

namespace tarnwick {

namespace {

ReadResult after_failed_read(int count)
{
    int c = 0;
    do {
        c = std::getchar();
    } while (c != '\n' && c != EOF);
    return count == EOF ? ReadResult::end_of_input : ReadResult::not_a_number;
}

}  // namespace

ReadResult read_int(int& value)
{
    int read = 0;
    const int count = std::scanf("%d", &read);
    if (count != 1) {
        return after_failed_read(count);
    }
    value = read;
    return ReadResult::value;
}

ReadResult read_double(double& value)
{
    double read = 0.0;
    const int count = std::scanf("%lf", &read);
    if (count != 1) {
        return after_failed_read(count);
    }
    value = read;
    return ReadResult::value;
}

}  // namespace tarnwick
