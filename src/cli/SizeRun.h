// brookpass-calc --size: one project file sized from a catalogue of
// standard sizes, the candidates printed as CSV or text.
#pragma once

#include <string>

#include "analysis/Sizing.h"
#include "cli/Output.h"

namespace brookpass {

struct SizeSettings {
    std::string catalogue;  // the catalogue file
    SizingCriteria criteria;
    bool text = false;        // aligned text rather than CSV
    std::string inletConfig;  // taken where the file names none
    bool strict = false;      // a file the reader had to repair fails
};

// Reads the project file ("-" for standard input) and the catalogue, sizes
// the project and writes the candidates to `out`, every problem to `err`.
// True when a size passes and every catalogue row was read; false, with
// the reason on `err`, otherwise (the table is still written when there is
// one).
bool RunSizing(const std::string& projectPath, const SizeSettings& settings, OutputSink& out,
               OutputSink& err);

}  // namespace brookpass
