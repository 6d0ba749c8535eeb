// A small input file read whole, from a path or an open descriptor, or the
// reason it could not be: the system's own ("No such file or directory",
// "Is a directory", "Permission denied"), or that it is empty or too large.
// A pipe or a device (standard input, a process substitution) is read to
// its end under the same limit as a file on a disk.
#pragma once

#include <cstdint>
#include <string>

namespace brookpass {

struct WholeFile {
    bool ok = false;
    std::string bytes;   // the file's content when ok
    std::string reason;  // why it could not be read otherwise
};

// Reads the file at the path; at most `maxBytes`, and never an empty file.
WholeFile ReadWholeFile(const std::string& path, std::uintmax_t maxBytes);
// The same from an open descriptor, which stays open.
WholeFile ReadWholeDescriptor(int fd, std::uintmax_t maxBytes);

}  // namespace brookpass
