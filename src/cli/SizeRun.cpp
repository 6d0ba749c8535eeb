#include "cli/SizeRun.h"

#include "cli/Batch.h"
#include "files/CatalogueFile.h"
#include "forms/Validate.h"
#include "model/Messages.h"
#include "output/SizingTable.h"

namespace brookpass {
namespace {

void Complain(OutputSink& err, const std::string& text) {
    err.Write(ErrorMessage(TerminalText(text, true)));
}

// The sizes of the project's shape that make a barrel the project's rules
// accept (an Arch's rise above half its span, an Ellipse's top radius
// between half the span and half the rise); each other one is named and
// left out, as the run would refuse it.
std::vector<CatalogueSize> AcceptedSizes(const Project& project, const Catalogue& catalogue,
                                         const std::string& name, OutputSink& err) {
    std::vector<CatalogueSize> accepted;
    for (const CatalogueSize& size : catalogue.sizes) {
        if (size.shapeCode != project.ShapeCode) {
            continue;
        }
        Project sized = project;
        static_cast<Culvert&>(sized) = BarrelOfSize(project, size);
        const CommandOutcome valid = ValidateInput(sized);
        if (!valid.ok()) {
            Complain(err, name + ": " + msg::CalcSizeLeftOut(size.line, size.label, valid.message));
            continue;
        }
        accepted.push_back(size);
    }
    return accepted;
}

}  // namespace

bool RunSizing(const std::string& projectPath, const SizeSettings& settings, OutputSink& out,
               OutputSink& err) {
    const Catalogue catalogue = ReadCatalogueFile(settings.catalogue);
    if (!catalogue.error.empty()) {
        Complain(err, settings.catalogue + ": " + catalogue.error);
        return false;
    }
    for (const std::string& skipped : catalogue.skipped) {
        Complain(err, settings.catalogue + ": " + msg::CalcRowSkipped(skipped));
    }
    const FileRun run = RunProjectFile(projectPath, settings.inletConfig, settings.strict);
    for (const std::string& warning : run.warnings) {
        Complain(err, projectPath + ": " + warning);
    }
    if (!run.inletNote.empty()) {
        Complain(err, projectPath + ": " + run.inletNote);
    }
    // The project's own size failing to solve is no reason not to try others;
    // a file that cannot be read or inputs that break a rule are.
    if (run.failure == FileFailure::File || run.failure == FileFailure::Input) {
        Complain(err, projectPath + ": " + run.error);
        return false;
    }
    const SizingResult result =
        SizeCulvert(run.project, AcceptedSizes(run.project, catalogue, settings.catalogue, err),
                    settings.criteria);
    if (!result.error.empty()) {
        Complain(err, projectPath + ": " + result.error);
        return false;
    }
    out.Write(settings.text ? SizingText(result) : SizingCsv(result));
    if (!result.recommended) {
        Complain(err, projectPath + ": " +
                          msg::CalcNoSizeMeets(settings.catalogue, settings.criteria.maxBarrels));
        return false;
    }
    if (!catalogue.skipped.empty()) {
        Complain(err, settings.catalogue + ": " + msg::CalcRowsUnread(catalogue.skipped.size()));
        return false;
    }
    return true;
}

}  // namespace brookpass
