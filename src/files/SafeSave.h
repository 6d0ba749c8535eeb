// Saving a file whole or not at all: the new bytes are written and synced to
// a temporary file beside the target, which then takes the target's place.
#pragma once

#include <functional>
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

// The moments of an in-place write (see SaveFileWhole) after which the file
// is synced: its first byte made a NUL, the new bytes after it written, the
// file cut to the new length. The first byte comes last.
enum class InPlaceStep { FirstByteCleared, RestWritten, Truncated };

struct SaveOptions {
    // Whether a symbolic link at the path is followed to the file it names.
    // It never is where the kernel's protected-links rule would refuse it:
    // in a sticky folder that every user may write, a link made by someone
    // other than the saving user or the folder's owner.
    bool followLinks = true;
    // Whether an existing file (or link) at the path is replaced; when not,
    // the save fails with "File exists", and never replaces a file made
    // meanwhile.
    bool replace = true;
    // Whether the temporary files of killed saves in the folder are removed
    // first. A caller saving many files into one folder removes them once
    // (RemoveLeftoverSaves) instead.
    bool removeLeftovers = true;
    // For tests: called after each step of an in-place write, to stop the
    // save there.
    std::function<void(InPlaceStep)> afterInPlaceStep;
};

// Puts the bytes in the file at the path, which may name a link (the file it
// points to is saved, as the options allow). An existing file keeps its
// owner, group and permissions: the new one is never open to more users than
// the old one, at any moment.
// Fails, changing nothing, for a file the user may not write or that has no
// write permission at all (even for root), and for what is not a regular file
// (a folder, device, FIFO or socket). A file with more than one hard link, or
// whose owner and group the new file cannot take (another user's file in a
// sticky folder), or in a folder the user may not write, is overwritten in
// place; should that write fail part way (a full disk), the old bytes are
// put back.
// Killed at any moment, the save leaves the old file or the new one, whole,
// or during an in-place write a file whose first byte is a NUL (no reader
// takes it for text) with the new text synced beside it, where
// LeftoverSaveCopy finds it, unless the folder cannot take a file. The
// temporary file a killed save leaves never blocks a later save, which
// removes it.
SaveOutcome SaveFileWhole(const std::string& path, std::string_view bytes,
                          const SaveOptions& options = {});

// The new text an in-place save of the file was killed before it finished,
// kept beside the file; empty when there is none, or it is the file's text.
// Any later save of the file removes it.
std::string LeftoverSaveCopy(const std::string& path);

// Removes the temporary files that saves killed in the folder left behind:
// those of this user that no running save holds.
void RemoveLeftoverSaves(const std::string& folder);

}  // namespace brookpass
