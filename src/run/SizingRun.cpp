#include "run/SizingRun.h"

#include "analysis/Sizing.h"
#include "forms/Validate.h"

namespace brookpass {

std::vector<CatalogueSize> AcceptedSizes(const Project& project,
                                         const std::vector<CatalogueSize>& sizes,
                                         std::vector<std::string>& leftOut) {
    std::vector<CatalogueSize> accepted;
    for (const CatalogueSize& size : sizes) {
        if (size.shapeCode != project.ShapeCode) {
            continue;
        }
        Project sized = project;
        static_cast<Culvert&>(sized) = BarrelOfSize(project, size);
        const CommandOutcome valid = ValidateInput(sized);
        if (!valid.ok()) {
            leftOut.push_back("line " + std::to_string(size.line) + ": " + size.label + ": " +
                              valid.message);
            continue;
        }
        accepted.push_back(size);
    }
    return accepted;
}

}  // namespace brookpass
