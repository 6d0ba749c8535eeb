// The Roadway dialog's boxes as plain texts, and their reading into the
// project's road.
#pragma once

#include <array>
#include <string>

#include "model/Outcome.h"
#include "model/Project.h"

namespace brookpass {

struct RoadwayFormText {
    bool Overtopping = false;
    int Surface = 0;  // index of the chosen surface: 0 Paved, 1 Gravel, 2 the user's Cd
    std::string TopWidthText, CdText;
    // The crest's points, row k holding point k + 1; the list ends at the
    // first blank station.
    std::array<std::string, MaxCrestPoints> StationTexts, ElevationTexts;
    bool operator==(const RoadwayFormText&) const = default;
};

// The boxes as they show the project's road, in the project's units; the
// user's Cd only for that surface.
RoadwayFormText RoadwayFormTextOf(const Project& project);

// Reads the dialog into the project's road, its numbers typed in the
// project's units and stored in SI: an "Input Error" naming the first
// box that is not a number, the road then left as it was. With the
// overtopping off only the check box is taken, the rest kept for later.
// The rules of a road are checked with the project's (ValidateInput).
CommandOutcome ReadRoadwayForm(const RoadwayFormText& form, Project& project);

// "paved", "gravel" or "user", as files and tables name a surface, and back.
const char* RoadSurfaceWord(RoadSurface surface);
// The index of the word's surface, letter case aside, or -1.
int RoadSurfaceIndex(const std::string& word);

}  // namespace brookpass
