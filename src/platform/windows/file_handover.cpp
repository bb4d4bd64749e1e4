// Windows bodies of the file services for files another program hands over
// (the command file): opening only a regular file, without following a
// link (a reparse point), removing whatever else stands at a name, and
// yielding the processor while waiting for a file.
#include "core/platform.h"

#include "windows_platform.h"

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstring>
#include <string>

VxHandedFile vx_openHandedFile(const char* name, FILE** file) {
    *file = nullptr;
    const DWORD attributes = GetFileAttributesA(name);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        return e == ERROR_ACCESS_DENIED ? VxHandedFile::other : VxHandedFile::absent;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
        return VxHandedFile::other;
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link that appeared meanwhile
    // itself, which the type test below then refuses.
    const HANDLE h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED ? VxHandedFile::other : VxHandedFile::absent;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        CloseHandle(h);
        return VxHandedFile::other;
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
    return VxHandedFile::opened;
}

namespace {

// Removes a folder with all it holds; a link inside (a reparse point) is
// removed itself, never entered.
bool removeFolder(const std::string& folder, int depth) {
    bool ok = depth < 64;
    WIN32_FIND_DATAA found;
    const HANDLE h = ok ? FindFirstFileA((folder + "\\*").c_str(), &found) : INVALID_HANDLE_VALUE;
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0) continue;
            const std::string path = folder + "\\" + found.cFileName;
            SetFileAttributesA(path.c_str(), found.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
            const DWORD a = found.dwFileAttributes;
            if (a & FILE_ATTRIBUTE_DIRECTORY) {
                if ((a & FILE_ATTRIBUTE_REPARSE_POINT) ? !RemoveDirectoryA(path.c_str())
                                                       : !removeFolder(path, depth + 1))
                    ok = false;
            } else if (!DeleteFileA(path.c_str())) {
                ok = false;
            }
        } while (FindNextFileA(h, &found));
        FindClose(h);
    }
    return RemoveDirectoryA(folder.c_str()) != 0 && ok;
}

}  // namespace

bool vx_removeAnything(const char* name) {
    const DWORD a = GetFileAttributesA(name);
    if (a == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
    }
    if (a & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(name, a & ~FILE_ATTRIBUTE_READONLY);
    if (!(a & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileA(name) != 0;
    if (a & FILE_ATTRIBUTE_REPARSE_POINT) return RemoveDirectoryA(name) != 0;
    return removeFolder(name, 0);
}

void vx_yieldProcessor() { Sleep(0); }
