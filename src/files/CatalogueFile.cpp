#include "files/CatalogueFile.h"

#include "files/WholeFile.h"

namespace brookpass {
namespace {

// A catalogue larger than this is not a catalogue of standard sizes.
constexpr std::uintmax_t MaxCatalogueBytes = 4 * 1024 * 1024;

}  // namespace

Catalogue ReadCatalogueFile(const std::string& path) {
    const WholeFile file = ReadWholeFile(path, MaxCatalogueBytes);
    if (!file.ok) {
        Catalogue catalogue;
        catalogue.error = file.reason;
        return catalogue;
    }
    return ReadCatalogueText(file.bytes);
}

}  // namespace brookpass
