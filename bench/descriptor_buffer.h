// The benchmarks' console: the library's standard output goes to /dev/null
// while they run, and their tables go to the descriptor saved before.
#ifndef TARNWICK_BENCH_DESCRIPTOR_BUFFER_H
#define TARNWICK_BENCH_DESCRIPTOR_BUFFER_H

#include <streambuf>
#include <unistd.h>

namespace tarnwick::bench {

// Writes to a file descriptor, so that the tables reach the original
// standard output after the library's has gone to /dev/null.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) {}

protected:
    int_type overflow(int_type c) override
    {
        if (c == traits_type::eof()) {
            return traits_type::not_eof(c);
        }
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        std::streamsize done = 0;
        while (done < count) {
            const ssize_t n = ::write(fd_, text + done, static_cast<std::size_t>(count - done));
            if (n <= 0) {
                break;
            }
            done += n;
        }
        return done;
    }

private:
    int fd_;
};

}  // namespace tarnwick::bench

#endif
