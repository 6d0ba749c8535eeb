#include "cli/SizeRun.h"

#include "cli/Batch.h"
#include "files/CatalogueFile.h"
#include "model/Messages.h"
#include "output/SizingTable.h"
#include "run/SizingRun.h"

namespace brookpass {
namespace {

void Complain(OutputSink& err, const std::string& text) {
    err.Write(ErrorMessage(TerminalText(text, true)));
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
    std::vector<std::string> leftOut;
    const std::vector<CatalogueSize> accepted =
        AcceptedSizes(run.project, catalogue.sizes, leftOut);
    for (const std::string& size : leftOut) {
        Complain(err, settings.catalogue + ": " + size + "; the size is left out");
    }
    const SizingResult result = SizeCulvert(run.project, accepted, settings.criteria);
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
        Complain(err, settings.catalogue + ": " + msg::SizeRowsMissing(catalogue.skipped.size()));
        return false;
    }
    return true;
}

}  // namespace brookpass
