// The sockets of this process, on Linux: /proc/self/fd names each socket by its inode.
#include "db/WaitBound.h"

#include <dirent.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace db {

namespace {

// Every socket descriptor of this process with its inode.
std::vector<std::pair<int, unsigned long>> socketDescriptors()
{
    std::vector<std::pair<int, unsigned long>> found;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return found;
    // The directory stream holds a descriptor of its own, listed among the entries; it is skipped.
    const int own = dirfd(dir);
    while (dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Only names made wholly of digits are descriptors, so "." and ".." are passed over.
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        char path[64];
        char target[64] = {};
        std::snprintf(path, sizeof path, "/proc/self/fd/%ld", fd);
        // readlink writes no terminating NUL: reading one byte less than the zeroed buffer keeps
        // the text terminated for sscanf.
        const ssize_t length = readlink(path, target, sizeof target - 1);
        unsigned long inode = 0;
        // A socket's link reads "socket:[N]" with N its inode; links to files or pipes fail the
        // scan.
        if (length > 0 && std::sscanf(target, "socket:[%lu]", &inode) == 1)
            found.emplace_back(int(fd), inode);
    }
    closedir(dir);
    return found;
}

} // namespace

SocketSet openSockets()
{
    SocketSet sockets;
    for (const auto &[fd, inode] : socketDescriptors())
        sockets.insert(inode);
    return sockets;
}

bool cutSockets(const SocketSet &sockets)
{
    // Shutting down both directions makes pending reads and writes on the socket fail at once,
    // while the descriptor stays open for its owner to close.
    for (const auto &[fd, inode] : socketDescriptors())
        if (sockets.count(inode))
            shutdown(fd, SHUT_RDWR);
    return true;
}

} // namespace db
