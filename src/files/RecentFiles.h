// The four most recently used project files, kept in the per-user settings
// store and listed in the File menu, most recent first.
#pragma once

#include <array>
#include <map>
#include <string>

namespace brookpass {

// Per-user string values addressed by application, section and key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored value, or the empty text when there is none.
    virtual std::string Value(const std::string& app, const std::string& section,
                              const std::string& key) = 0;
    virtual void SetValue(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& value) = 0;
};

// A store held in memory for as long as the program runs: for sessions that
// must leave the user's own settings alone.
class MemorySettingsStore : public SettingsStore {
  public:
    std::string Value(const std::string& app, const std::string& section,
                      const std::string& key) override;
    void SetValue(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& value) override;

    // Keyed "application/section/key".
    std::map<std::string, std::string> values;
};

constexpr int RecentFileEntries = 4;

// The recent-file entries of the File menu and the separator above them.
struct RecentFilesMenu {
    bool separatorVisible = false;
    std::array<std::string, RecentFileEntries> captions{};  // full paths
    std::array<bool, RecentFileEntries> visible{};
};

// Fills the entries from the store; entries once shown stay shown.
void LoadRecentFiles(SettingsStore& store, RecentFilesMenu& menu);
// Whether the path is one of the entries, letter case counting.
bool IsRecentFile(const RecentFilesMenu& menu, const std::string& path);
// Adds a path not yet listed at the top and reloads the entries; a listed
// path keeps its place.
void RememberFile(SettingsStore& store, RecentFilesMenu& menu, const std::string& path);

}  // namespace brookpass
