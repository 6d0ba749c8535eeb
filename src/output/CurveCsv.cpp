#include "output/CurveCsv.h"

#include <filesystem>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/CsvText.h"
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

std::string PerformanceCurveCsv(const PerformanceCurve& curve) {
    const bool check = curve.inletCheck;
    std::string text = msg::CurveCsvHeader;
    if (check) {
        text += std::string(",") + msg::CurveCsvInletCheckColumn;
    }
    text +=
        std::string(",") + msg::CurveCsvGoverningColumns + "," + msg::CurveCsvTwExtrapolatedColumn;
    const bool road = curve.lowestCrestEl.has_value();
    if (road) {
        text += std::string(",") + msg::CurveCsvRoadColumns;
    }
    text += "\n";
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
