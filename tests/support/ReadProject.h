// A project read from its file text, for the tests of the file and of what
// reads it back.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "files/ProjectFile.h"
#include "support/TestProjects.h"

namespace brookpass::testing {

// What the writer writes reads back without a single repair: a warning fails
// the test, with the text it was given.
inline Project ReadWritten(std::string_view text) {
    Project p = NewProject();
    FileWarnings warnings;
    EXPECT_TRUE(ReadProjectText(text, p, warnings)) << text;
    for (const FileWarning& w : warnings) {
        ADD_FAILURE() << FileWarningText(w) << " in\n" << text;
    }
    return p;
}

}  // namespace brookpass::testing
