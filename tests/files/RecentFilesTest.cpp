/*
 * Checks that remembering a file updates the menu and the settings store together, newest first in
 * four places, and that paths are compared by exact letter case.
 */
#include "files/RecentFiles.h"

#include <gtest/gtest.h>

namespace brookpass {
namespace {

TEST(RecentFilesTest, FiveFilesLeaveTheLastFourNewestFirst) {
    MemorySettingsStore store;
    RecentFilesMenu menu;
    LoadRecentFiles(store, menu);
    EXPECT_FALSE(menu.separatorVisible);
    EXPECT_FALSE(menu.visible[0]);

    // The fifth path pushes out the oldest, /p/A, from both the captions and the stored values,
    // where File1 is the newest.
    for (const char* path : {"/p/A", "/p/B", "/p/C", "/p/D", "/p/E"}) {
        RememberFile(store, menu, path);
    }
    EXPECT_TRUE(menu.separatorVisible);
    EXPECT_EQ(menu.captions, (std::array<std::string, 4>{"/p/E", "/p/D", "/p/C", "/p/B"}));
    EXPECT_EQ(store.values["Brookpass/Files/File1"], "/p/E");
    EXPECT_EQ(store.values["Brookpass/Files/File4"], "/p/B");
    EXPECT_EQ(store.values.size(), 4u);

    RememberFile(store, menu, "/p/B");  // already listed: keeps its place
    EXPECT_EQ(menu.captions, (std::array<std::string, 4>{"/p/E", "/p/D", "/p/C", "/p/B"}));
    // Being a different path from /p/B, it goes to the front as a new entry.
    RememberFile(store, menu, "/P/B");  // letter case counts
    EXPECT_EQ(menu.captions[0], "/P/B");
}

TEST(RecentFilesTest, FirstSaveShowsOneEntryAndTheSeparator) {
    MemorySettingsStore store;
    RecentFilesMenu menu;
    // The menu is used here without LoadRecentFiles, so a fresh one must accept its first file.
    RememberFile(store, menu, "/home/eng/mill.bpf");
    EXPECT_TRUE(menu.separatorVisible);
    EXPECT_TRUE(menu.visible[0]);
    EXPECT_FALSE(menu.visible[1]);
    EXPECT_TRUE(IsRecentFile(menu, "/home/eng/mill.bpf"));
    EXPECT_FALSE(IsRecentFile(menu, "/home/eng/Mill.bpf"));
}

}  // namespace
}  // namespace brookpass
