#include "files/RecentFiles.h"

#include "model/Messages.h"

namespace brookpass {
namespace {

std::string StoredFile(SettingsStore& store, int k) {
    return store.Value(msg::SettingsApplication, msg::SettingsFilesSection,
                       msg::SettingsFileKey(k));
}

std::string StoreKey(const std::string& app, const std::string& section, const std::string& key) {
    return app + "/" + section + "/" + key;
}

// Moves the stored paths one key down and stores the path under "File1".
void PushRecentFile(SettingsStore& store, const std::string& path) {
    for (int k = RecentFileEntries - 1; k >= 1; --k) {
        const std::string value = StoredFile(store, k);
        if (!value.empty()) {
            store.SetValue(msg::SettingsApplication, msg::SettingsFilesSection,
                           msg::SettingsFileKey(k + 1), value);
        }
    }
    store.SetValue(msg::SettingsApplication, msg::SettingsFilesSection, msg::SettingsFileKey(1),
                   path);
}

}  // namespace

std::string MemorySettingsStore::Value(const std::string& app, const std::string& section,
                                       const std::string& key) {
    const auto it = values.find(StoreKey(app, section, key));
    return it == values.end() ? std::string() : it->second;
}

void MemorySettingsStore::SetValue(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& value) {
    values[StoreKey(app, section, key)] = value;
}

void LoadRecentFiles(SettingsStore& store, RecentFilesMenu& menu) {
    if (StoredFile(store, 1).empty()) {
        return;
    }
    menu.separatorVisible = true;
    int entry = 0;
    for (int k = 1; k <= RecentFileEntries; ++k) {
        const std::string path = StoredFile(store, k);
        if (path.empty()) {
            continue;
        }
        menu.captions[entry] = path;
        menu.visible[entry] = true;
        ++entry;
    }
}

bool IsRecentFile(const RecentFilesMenu& menu, const std::string& path) {
    for (const std::string& caption : menu.captions) {
        if (caption == path) {
            return true;
        }
    }
    return false;
}

void RememberFile(SettingsStore& store, RecentFilesMenu& menu, const std::string& path) {
    if (!IsRecentFile(menu, path)) {
        PushRecentFile(store, path);
    }
    LoadRecentFiles(store, menu);
}

}  // namespace brookpass
