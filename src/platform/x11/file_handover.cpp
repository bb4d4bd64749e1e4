// Linux bodies of the file services for files another program hands over
// (the command file): opening only a regular file, without waiting and
// without following a link, removing a name with a plain unlink (never a
// folder, never what a link points to), and yielding the processor while
// waiting for a file.
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform.h"

namespace {

// What a name that could not be opened holds: a folder, or something else.
VxHandedFile notOpened(const char* name) {
    struct stat st;
    return lstat(name, &st) == 0 && S_ISDIR(st.st_mode) ? VxHandedFile::folder : VxHandedFile::other;
}

}  // namespace

VxHandedFile vx_openHandedFile(const char* name, FILE** file, VxFileIdentity* id) {
    *file = nullptr;
    // O_NONBLOCK: a named pipe opens at once instead of waiting for a writer;
    // O_NOFOLLOW: a link at the name fails with ELOOP.
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
            case ELOOP:      // a link (or a loop of links)
            case EACCES:     // not readable by this user (a file or a folder)
            case EPERM:
            case ENXIO:      // a socket
            case ENODEV:
            case EOVERFLOW:
                return notOpened(name);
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
        return S_ISDIR(st.st_mode) ? VxHandedFile::folder : VxHandedFile::other;
    }
    *file = fdopen(fd, "rb");
    if (!*file) {
        close(fd);
        return VxHandedFile::absent;
    }
    id->device = static_cast<uint64_t>(st.st_dev);
    id->file = static_cast<uint64_t>(st.st_ino);
    id->size = static_cast<uint64_t>(st.st_size);
    id->modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return VxHandedFile::opened;
}

// unlink removes the name only: it refuses a folder (EISDIR) and never
// touches what a link points to.
bool vx_removeHandedFile(const char* name) { return unlink(name) == 0 || errno == ENOENT; }

void vx_yieldProcessor() { sched_yield(); }
