// Saving a file whole or not at all: the new bytes are written and synced to
// a temporary file beside the target, which then takes the target's place.
#pragma once

#include <string>
#include <string_view>

namespace brookpass {

// Whether a save succeeded, and if not, why, in the system's words
// ("Permission denied", "No space left on device").
struct SaveOutcome {
    bool ok = true;
    std::string reason;
    explicit operator bool() const { return ok; }
};

// Puts the bytes in the file at the path, which may name a link (the file it
// points to is saved). An existing file keeps its owner, group and
// permissions: the new one is never open to more users than the old one, at
// any moment.
// Fails, changing nothing, for a file the user may not write or that has no
// write permission at all (even for root), and for what is not a regular file
// (a folder, device, FIFO or socket). A file with more than one hard link, or
// whose owner and group the new file cannot take (another user's file in a
// sticky folder), is overwritten in place once the new bytes are synced
// beside it; should that write fail part way (a full disk), the old bytes are
// put back. Killed at any moment, the save leaves the old file or the new
// one, whole, except during that in-place write; a temporary file left by a
// kill never blocks a later save.
SaveOutcome SaveFileWhole(const std::string& path, std::string_view bytes);

}  // namespace brookpass
