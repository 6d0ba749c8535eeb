/*
 * Carries the road between the project, which holds SI, and the dialog's texts in the project's
 * units. Showing converts a copy of the project and formats its numbers; reading parses each box
 * against the value stored before, so that showing and reading again does not shift an untouched
 * number. A new road is built aside and replaces the project's only when every box used has been
 * read. The surface travels as a list index in the form and as a word elsewhere.
 */
#include "forms/RoadwayForm.h"

#include <cctype>

#include "forms/FormReaders.h"
#include "forms/NumberReading.h"
#include "model/Fields.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

// Reading looks the form's index up here, while RoadwayFormTextOf casts the enum to that index, so
// this order must match the enum's values.
constexpr std::array<RoadSurface, 3> Surfaces = {RoadSurface::Paved, RoadSurface::Gravel,
                                                 RoadSurface::User};

// The box's number in SI, typed in the project's units of `unit`, or the
// message naming it.
// `stored` is what the box showed.
bool ReadRoadBox(const std::string& text, double& field, double stored, const std::string& name,
                 UnitKind unit, UnitSystem units, std::string& message) {
    const std::optional<double> value = ReadNumberText(text);
    if (!value) {
        message = msg::NotANumber(name);
        return false;
    }
    field = TypedToSI(*value, stored, unit, units);
    return true;
}

}  // namespace

const char* RoadSurfaceWord(RoadSurface surface) {
    switch (surface) {
        case RoadSurface::Gravel:
            return msg::RoadSurfaceGravel;
        case RoadSurface::User:
            return msg::RoadSurfaceUser;
        // A value outside the enum also gets the paved word.
        case RoadSurface::Paved:
        default:
            return msg::RoadSurfacePaved;
    }
}

int RoadSurfaceIndex(const std::string& word) {
    std::string lowered = std::string(TrimBlanks(word));
    for (char& c : lowered) {
        // The cast to unsigned char matters: tolower is undefined for a negative char other than
        // EOF. " Gravel" becomes "gravel" and gives index 1.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (std::size_t i = 0; i < Surfaces.size(); ++i) {
        if (lowered == RoadSurfaceWord(Surfaces[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

RoadwayFormText RoadwayFormTextOf(const Project& project) {
    const Project shown = ProjectAsShown(project);
    const Roadway& road = shown.Road;
    RoadwayFormText form;
    form.Overtopping = road.Overtopping;
    form.Surface = static_cast<int>(road.Surface);
    form.TopWidthText = BoxNumberText(road.TopWidth);
    form.CdText = road.Surface == RoadSurface::User ? BoxNumberText(road.UserCd) : std::string();
    for (std::size_t i = 0; i < road.Crest.size() && i < form.StationTexts.size(); ++i) {
        // Passing true shows a stored 0 as a number; a blank station would end the list when the
        // form is read again.
        form.StationTexts[i] = BoxNumberText(road.Crest[i].Station, true);
        form.ElevationTexts[i] = BoxNumberText(road.Crest[i].Elevation, true);
    }
    return form;
}

CommandOutcome ReadRoadwayForm(const RoadwayFormText& form, Project& project) {
    if (!form.Overtopping) {
        project.Road.Overtopping = false;
        return {};
    }
    if (form.Surface < 0 || form.Surface >= static_cast<int>(Surfaces.size())) {
        return InputFailure(msg::RoadSurfaceSelectError);
    }
    Roadway road;
    road.Overtopping = true;
    road.Surface = Surfaces[static_cast<std::size_t>(form.Surface)];
    std::string message;
    const UnitSystem units = project.Units;
    const Roadway& before = project.Road;
    // The first box that fails stops the chain, so the message names that one. For Paved or Gravel
    // the Cd text is not looked at, even if it is no number.
    if (!ReadRoadBox(form.TopWidthText, road.TopWidth, before.TopWidth, msg::FieldRoadWidth,
                     FieldRowOf(InputField::RoadWidth).unit, units, message) ||
        (road.Surface == RoadSurface::User &&
         !ReadRoadBox(form.CdText, road.UserCd, before.UserCd, msg::FieldRoadCd,
                      FieldRowOf(InputField::RoadCd).unit, units, message))) {
        return InputFailure(message);
    }
    // With stations in rows 1 and 2 and row 3 blank, the crest gets two points whatever row 4
    // holds. A station with a blank elevation is an error.
    for (std::size_t i = 0; i < form.StationTexts.size(); ++i) {
        if (TrimBlanks(form.StationTexts[i]).empty()) {
            break;
        }
        const int number = static_cast<int>(i) + 1;
        CrestPoint point;
        // A row past the old crest has no stored point, so a default one stands in.
        const CrestPoint was = i < before.Crest.size() ? before.Crest[i] : CrestPoint{};
        // A station is a length across the road, its elevation a level.
        if (!ReadRoadBox(form.StationTexts[i], point.Station, was.Station,
                         msg::FieldCrestStationNo + PaddedNumberText(number), UnitKind::Length,
                         units, message) ||
            !ReadRoadBox(form.ElevationTexts[i], point.Elevation, was.Elevation,
                         msg::FieldCrestElevationNo + PaddedNumberText(number), UnitKind::Elevation,
                         units, message)) {
            return InputFailure(message);
        }
        road.Crest.push_back(point);
    }
    // `before` refers to project.Road, so this must come after the last comparison with the old
    // values.
    project.Road = std::move(road);
    return {};
}

}  // namespace brookpass
