// Linux bodies of the file services for files another program hands over
// (the command file): opening only a regular file, without waiting and
// without following a link, removing whatever else stands at a name, and
// yielding the processor while waiting for a file.
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/platform.h"

VxHandedFile vx_openHandedFile(const char* name, FILE** file) {
    *file = nullptr;
    // O_NONBLOCK: a named pipe opens at once instead of waiting for a writer;
    // O_NOFOLLOW: a link at the name fails with ELOOP.
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
            case ELOOP:      // a link (or a loop of links)
            case EACCES:     // not readable by this user
            case EPERM:
            case ENXIO:      // a socket
            case ENODEV:
            case EOVERFLOW:
                return VxHandedFile::other;
            default:         // not there, or a passing failure (descriptors, memory): try again later
                return VxHandedFile::absent;
        }
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        close(fd);
        return VxHandedFile::absent;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return VxHandedFile::other;
    }
    *file = fdopen(fd, "rb");
    if (!*file) {
        close(fd);
        return VxHandedFile::absent;
    }
    return VxHandedFile::opened;
}

namespace {

// Empties the folder open at fd (which this call closes), going down into
// folders through descriptors so that no link inside is ever followed.
bool emptyFolder(int fd, int depth) {
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    bool ok = true;
    while (const dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (unlinkat(dirfd(dir), e->d_name, 0) == 0) continue;
        const int sub = depth < 64 ? openat(dirfd(dir), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                   : -1;
        if (sub < 0 || !emptyFolder(sub, depth + 1) || unlinkat(dirfd(dir), e->d_name, AT_REMOVEDIR) != 0)
            ok = false;
    }
    closedir(dir);
    return ok;
}

}  // namespace

bool vx_removeAnything(const char* name) {
    if (unlink(name) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR) return false;
    const int fd = open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    emptyFolder(fd, 0);
    return rmdir(name) == 0;
}

void vx_yieldProcessor() { sched_yield(); }
