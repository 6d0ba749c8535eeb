#include "output/CurveCsv.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/CsvText.h"
#include "output/ShownUnits.h"
#include "output/Summary.h"

namespace brookpass {

std::string CurveCsvFields(const CurvePoint& point) {
    std::string fields = FullPrecisionText(point.q) + ",";
    if (point.twHeadEl) {
        fields += FullPrecisionText(*point.twHeadEl);
    }
    fields += ",";
    if (point.solved) {
        fields += FullPrecisionText(point.hwEl) + "," +
                  CsvField(FlowDescription(point.regime, point.control)) + "," +
                  ControlText(HeadwaterControl(point.regime, point.control));
    } else {
        fields += ",,";
    }
    return fields;
}

std::string CurveInletCheckField(const CurvePoint& point) {
    return point.inletCheckHWEl ? FullPrecisionText(*point.inletCheckHWEl) : std::string();
}

std::string CurveGoverningFields(const CurvePoint& point) {
    if (!point.solved) {
        return ",";
    }
    return FullPrecisionText(point.governingHWEl) + "," + HeadwaterSourceKey(point.governing);
}

std::string CurveTwExtrapolatedField(const CurvePoint& point) {
    return point.twExtrapolated ? "1" : "0";
}

std::string CurveRoadFields(const CurvePoint& point) {
    if (!point.solved) {
        return ",";
    }
    return FullPrecisionText(point.culvertQ) + "," + FullPrecisionText(point.roadQ);
}

namespace {

// The kind of a curve column's numbers, by its name; words and marks have none.
UnitKind ColumnKind(std::string_view name) {
    for (const std::string_view discharge : {"q", "culvert_q", "road_q"}) {
        if (name == discharge) {
            return UnitKind::Discharge;
        }
    }
    return name.ends_with("_el") ? UnitKind::Elevation : UnitKind::None;
}

// The header of the columns the curve has, as the message table names them;
// in US customary units each number's column with its unit.
std::string CurveCsvHeaderLine(bool check, bool road, UnitSystem units) {
    std::string names = msg::CurveCsvHeader;
    if (check) {
        names += std::string(",") + msg::CurveCsvInletCheckColumn;
    }
    names +=
        std::string(",") + msg::CurveCsvGoverningColumns + "," + msg::CurveCsvTwExtrapolatedColumn;
    if (road) {
        names += std::string(",") + msg::CurveCsvRoadColumns;
    }
    if (units == UnitSystem::SI) {
        return names;
    }
    std::string text;
    std::size_t begin = 0;
    while (begin <= names.size()) {
        const std::size_t end = std::min(names.find(',', begin), names.size());
        const std::string name = names.substr(begin, end - begin);
        text += (begin == 0 ? "" : ",") + CsvColumnName(name.c_str(), ColumnKind(name), units);
        begin = end + 1;
    }
    return text;
}

}  // namespace

std::string PerformanceCurveCsv(const PerformanceCurve& siCurve, UnitSystem units) {
    const Shown shown(siCurve, units);
    const PerformanceCurve& curve = *shown;
    const bool check = curve.inletCheck;
    const bool road = curve.lowestCrestEl.has_value();
    std::string text = CurveCsvHeaderLine(check, road, units) + "\n";
    for (const CurvePoint& point : curve.points) {
        text += CurveCsvFields(point);
        if (check) {
            text += "," + CurveInletCheckField(point);
        }
        text += "," + CurveGoverningFields(point) + "," + CurveTwExtrapolatedField(point);
        if (road) {
            text += "," + CurveRoadFields(point);
        }
        text += "\n";
    }
    return text;
}

std::string CurveCsvFileName(const std::string& projectPath) {
    if (projectPath.empty()) {
        return msg::CurveCsvDefaultName;
    }
    std::filesystem::path path = projectPath;
    path.replace_extension();
    return path.string() + msg::CurveCsvSuffix;
}

}  // namespace brookpass
