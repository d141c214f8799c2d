// SPDX-License-Identifier: MIT
// The guide on a terminal: after a screen taller than the window it waits
// for Enter before the menu; after a shorter one it does not. The host runs
// on a pseudo-terminal of a set size, as a user would start it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char menu_prompt[] = "Enter choice: ";
constexpr char wait_prompt[] = "Press Enter to return to the menu: ";

class Terminal {
public:
    explicit Terminal(unsigned short rows)
    {
        winsize size{};
        size.ws_row = rows;
        size.ws_col = 80;
        std::fflush(stdout);
        child_ = forkpty(&terminal_, nullptr, nullptr, &size);
        if (child_ == 0) {
            execl(TARNWICK_HOST, "tarnwick", "--guide", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Terminal()
    {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (terminal_ >= 0) {
            close(terminal_);
        }
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool started() const { return child_ > 0; }

    void type(const std::string& keys)
    {
        ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Everything shown until `text` appears (included), or until nothing
    // more comes for five seconds.
    std::string read_until(const std::string& text)
    {
        std::string shown;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (shown.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{terminal_, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(terminal_, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            shown.append(buffer, static_cast<std::size_t>(got));
        }
        return shown;
    }

    // The exit status once the guide has ended, or -1.
    int wait_for_exit()
    {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            read_until("\x01");  // drains what is shown, so the child can finish
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

private:
    int terminal_ = -1;
    pid_t child_ = -1;
};

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(GuideTerminal, WaitsForEnterOnlyAfterAScreenTallerThanTheWindow)
{
    Terminal terminal(40);
    ASSERT_TRUE(terminal.started());
    EXPECT_TRUE(ends_with(terminal.read_until(menu_prompt), menu_prompt));

    // All ten pages, 330 lines: the guide waits, and the menu comes only
    // after Enter.
    terminal.type("3\n");
    const std::string pages = terminal.read_until(wait_prompt);
    EXPECT_TRUE(ends_with(pages, wait_prompt));
    EXPECT_NE(pages.find("REGION 10: TeraHertz (THz) Radiation"), std::string::npos);
    EXPECT_EQ(pages.find(menu_prompt), std::string::npos);
    terminal.type("\n");
    EXPECT_TRUE(ends_with(terminal.read_until(menu_prompt), menu_prompt));

    // One page, 32 lines, fits 40 rows: the menu follows at once.
    terminal.type("2\n4\n");
    const std::string page = terminal.read_until(menu_prompt);
    EXPECT_NE(page.find("REGION 4: Visible Light"), std::string::npos);
    EXPECT_EQ(page.find(wait_prompt), std::string::npos);
    EXPECT_TRUE(ends_with(page, menu_prompt));

    terminal.type("0\n");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
}

TEST(GuideTerminal, ASmallWindowMakesAPageTall)
{
    Terminal terminal(24);
    ASSERT_TRUE(terminal.started());
    terminal.read_until(menu_prompt);
    terminal.type("2\nvisible\n");
    const std::string page = terminal.read_until(wait_prompt);
    EXPECT_TRUE(ends_with(page, wait_prompt));
    EXPECT_EQ(page.find(menu_prompt), std::string::npos);
    // The end of input while it waits: the menu once more, and the guide
    // ends, as at the end of input at the menu.
    terminal.type("\x04");
    EXPECT_NE(terminal.read_until(menu_prompt).find(menu_prompt), std::string::npos);
    EXPECT_EQ(terminal.wait_for_exit(), 0);
}

}  // namespace
