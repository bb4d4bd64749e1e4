// Windows bodies of the file services for files another program hands over
// (the command file): opening only a regular file, without following a
// link (a reparse point), removing a name alone (a file, or a link itself;
// never a folder), and yielding the processor while waiting for a file.
#include "core/platform.h"

#include "windows_platform.h"

#include <fcntl.h>
#include <io.h>

#include <cstdint>

namespace {

// A folder proper: a link to a folder (a reparse point) is a link.
bool isFolder(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace

VxHandedFile vx_openHandedFile(const char* name, FILE** file, VxFileIdentity* id) {
    *file = nullptr;
    const DWORD attributes = GetFileAttributesA(name);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        return e == ERROR_ACCESS_DENIED ? VxHandedFile::other : VxHandedFile::absent;
    }
    if (isFolder(attributes)) return VxHandedFile::folder;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
        return VxHandedFile::other;
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link that appeared meanwhile
    // itself, which the type test below then refuses.
    const HANDLE h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED ? VxHandedFile::other : VxHandedFile::absent;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info);
    if (!known || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        CloseHandle(h);
        return known && isFolder(info.dwFileAttributes) ? VxHandedFile::folder : VxHandedFile::other;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return VxHandedFile::absent;
    }
    *file = _fdopen(fd, "rb");
    if (!*file) {
        _close(fd);
        return VxHandedFile::absent;
    }
    id->device = info.dwVolumeSerialNumber;
    id->file = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    id->size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    id->modified = static_cast<int64_t>((static_cast<uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                        info.ftLastWriteTime.dwLowDateTime);
    return VxHandedFile::opened;
}

bool vx_removeHandedFile(const char* name) {
    const DWORD a = GetFileAttributesA(name);
    if (a == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
    }
    if (isFolder(a)) return false;
    // A link to a folder is removed as a folder would be: the link alone goes.
    if (a & FILE_ATTRIBUTE_DIRECTORY) return RemoveDirectoryA(name) != 0;
    if (a & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(name, a & ~FILE_ATTRIBUTE_READONLY);
    return DeleteFileA(name) != 0;
}

void vx_yieldProcessor() { Sleep(0); }
