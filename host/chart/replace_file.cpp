#include "chart/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarnwick::host {

namespace {

namespace fs = std::filesystem;

#if defined(_WIN32)

std::string last_error_text()
{
    const DWORD code = GetLastError();
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length != 0 ? std::string(buffer, length) : "error " + std::to_string(code);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

std::string replace_whole(const std::string& path, const std::string& contents)
{
    static unsigned counter = 0;
    const WideString target = utf8_to_wide(path);
    std::string suffix = ".";
    suffix.append(std::to_string(GetCurrentProcessId()));
    suffix.append("-");
    suffix.append(std::to_string(counter++));
    suffix.append(".tmp");
    const WideString temporary = target + utf8_to_wide(suffix);
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return last_error_text();
    }
    DWORD written = 0;
    const bool complete = contents.empty() || (WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()),
                                                         &written, nullptr) &&
                                               written == contents.size());
    std::string reason = complete ? std::string() : last_error_text();
    if (!CloseHandle(file) && reason.empty()) {
        reason = last_error_text();
    }
    if (reason.empty() &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        reason = last_error_text();
    }
    if (!reason.empty()) {
        DeleteFileW(temporary.c_str());
    }
    return reason;
}

#else

std::string error_text(int error) { return std::strerror(error); }

bool write_all(int descriptor, const std::string& contents)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = ::write(descriptor, contents.data() + done, contents.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A device or a pipe cannot be replaced: its reader expects the bytes.
std::string write_in_place(const std::string& path, const std::string& contents)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) {
        return error_text(errno);
    }
    std::string reason = write_all(descriptor, contents) ? std::string() : error_text(errno);
    if (::close(descriptor) != 0 && reason.empty()) {
        reason = error_text(errno);
    }
    return reason;
}

std::string replace_whole(const std::string& path, const std::string& contents)
{
    // A link stays a link: what it points to is replaced.
    std::error_code ignored;
    fs::path target = path;
    if (fs::is_symlink(target, ignored)) {
        const fs::path resolved = fs::weakly_canonical(target, ignored);
        if (!ignored) {
            target = resolved;
        }
    }
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
        return write_in_place(target.string(), contents);
    }
    // The new file gets the old one's permissions, or those a new file gets.
    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A hidden name beside the target; built piece by piece, as GCC 12 at
    // -O3 warns falsely (-Wrestrict) on a chain of + from a short literal.
    std::string name = ".";
    name.append(target.filename().string());
    name.append(".XXXXXX");
    std::string temporary = (directory / name).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return error_text(errno);
    }
    std::string reason;
    if (::fchmod(descriptor, mode) != 0 || !write_all(descriptor, contents) || ::fsync(descriptor) != 0) {
        reason = error_text(errno);
    }
    if (::close(descriptor) != 0 && reason.empty()) {
        reason = error_text(errno);
    }
    if (reason.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
        reason = error_text(errno);
    }
    if (!reason.empty()) {
        ::unlink(temporary.c_str());
    }
    return reason;
}

#endif

}  // namespace

std::string replace_file(const std::string& path, const std::string& contents)
{
    return replace_whole(path, contents);
}

}  // namespace tarnwick::host
