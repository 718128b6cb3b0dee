/*
 * Writes new content to a temporary file beside the target and renames it into place on commit.
 * The constructor does the writing, ok() tells whether it worked, and the destructor deletes a
 * file that was not committed.
 */
#include "core/common/staged_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pikora {
namespace {

// write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on from
// where it stopped.
bool write_all(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

std::string dir_of(const std::string& path)
{
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return path.substr(0, slash == 0 ? 1 : slash);
}

} // namespace

StagedFile::StagedFile(std::string target, std::string_view bytes) : target_(std::move(target))
{
    // The new file shares the target's directory because rename cannot cross file systems.
    std::string tmp = target_ + ".new-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return;
    temp_ = tmp;
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    // mkstemp makes the file private; give it the permissions of an ordinary new file.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // close stands first so that it runs even after a failed write.
    ok_ = (::close(fd) == 0) && ok;
}

StagedFile::~StagedFile()
{
    if (!temp_.empty() && !committed_)
        ::unlink(temp_.c_str());
}

bool StagedFile::commit()
{
    if (!ok_ || committed_)
        return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        return false;
    committed_ = true;
    // Syncing the directory makes the rename itself last through a crash.
    int dfd = ::open(dir_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace pikora
