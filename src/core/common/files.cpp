/*
 * Locates the program directory and wraps the basic file calls of the system. The directory is
 * derived once from the running executable and stays until set_program_dir() replaces it. Failures
 * are reported only as false or nullopt.
 */
#include "core/common/files.h"

#include "core/common/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <stdio.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pikora {
namespace {

std::string& dir_storage()
{
    static std::string dir = [] {
        char buf[PATH_MAX];
        // readlink() writes no terminating null, so the string is built from the returned length.
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0)
            return std::string(".");
        std::string exe(buf, std::size_t(n));
        auto slash = exe.rfind('/');
        return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
    }();
    return dir;
}

} // namespace

const std::string& program_dir() { return dir_storage(); }

void set_program_dir(std::string dir) { dir_storage() = std::move(dir); }

std::string program_file(std::string_view name) { return program_dir() + "/" + std::string(name); }

bool file_exists(const std::string& path)
{
    struct stat st{};
    // stat() follows symbolic links; a directory counts as not existing.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> read_file(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // An interrupted read is repeated. Any other error drops the bytes read so far, so nullopt
        // means failure while an empty file gives an empty string.
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        out.append(buf, std::size_t(n));
    }
    ::close(fd);
    return out;
}

bool atomic_write(const std::string& path, std::string_view bytes)
{
    StagedFile staged(path, bytes);
    return staged.ok() && staged.commit();
}

bool rename_file(const std::string& from, const std::string& to)
{
    // The platform's move refuses an existing target; so does this.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These errors mean that the kernel or file system lacks the no-replace flag. link() also
    // fails on an existing target, so the rule holds on this path too.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

bool delete_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

} // namespace pikora
