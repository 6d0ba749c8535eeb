#include "support/RunChecks.h"

#include <cmath>
#include <string_view>

#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

template <std::size_t N>
bool OneOf(std::string_view text, const std::array<const char*, N>& set) {
    for (std::string_view s : set) {
        if (text == s) {
            return true;
        }
    }
    return false;
}

class Checker {
  public:
    explicit Checker(std::vector<Violation>& out) : out_(out) {}

    void Require(bool holds, const char* kind, int q, const std::string& numbers) {
        if (!holds) {
            out_.push_back({kind, "discharge " + std::to_string(q) + ": " + numbers});
        }
    }

  private:
    std::vector<Violation>& out_;
};

std::string Value(const char* name, double value) {
    return std::string(name) + " " + PlainNumberText(value) + " ";
}

}  // namespace

bool IsKnownFlowDescription(const std::string& flowDesc) {
    std::string_view text = flowDesc;
    const std::string_view inletControl = msg::FlowInletControl;
    if (text.size() > inletControl.size() &&
        text.substr(text.size() - inletControl.size()) == inletControl) {
        return OneOf(text.substr(0, text.size() - inletControl.size()), msg::SteepFlowDescriptions);
    }
    return OneOf(text, msg::MildFlowDescriptions) || OneOf(text, msg::SteepFlowDescriptions);
}

std::vector<Violation> FiniteViolations(const Project& p, const RunResults& r) {
    std::vector<Violation> out;
    Checker check(out);
    for (int q = 1; q <= p.NumQ; ++q) {
        check.Require(IsKnownFlowDescription(r[q].flowDescription()), "unknown flow description", q,
                      r[q].flowDescription());
        const bool headlineFinite = std::isfinite(r[q].hwEl) && std::isfinite(r[q].freeboard) &&
                                    std::isfinite(r[q].headLoss) &&
                                    std::isfinite(r[q].normalDepth) &&
                                    std::isfinite(r[q].criticalDepth);
        check.Require(headlineFinite, "headline result not finite", q, "");
        const int count = r[q].profile.count;
        bool profileFinite = count >= 2 && count <= MaxStations;
        for (int i = 1; profileFinite && i <= count; ++i) {
            profileFinite = std::isfinite(r.Stations().x[i]) && std::isfinite(r[q].profile.y[i]) &&
                            std::isfinite(r[q].profile.v[i]);
        }
        check.Require(profileFinite, "profile not finite", q, Value("stations", count));
    }
    return out;
}

std::vector<Violation> BoundViolations(const Project& p, const RunResults& r) {
    std::vector<Violation> out;
    Checker check(out);
    const double rise = p.Rise;
    for (int q = 1; q <= p.NumQ; ++q) {
        const int count = r[q].profile.count;
        bool stationsRise = r.Stations().x[1] == 0 && r.Stations().x[count] == p.CulvLength;
        for (int i = 2; i <= count; ++i) {
            stationsRise = stationsRise && r.Stations().x[i] > r.Stations().x[i - 1];
        }
        check.Require(stationsRise, "stations not rising from 0 to the length", q,
                      Value("length", p.CulvLength) + Value("last station", r.Stations().x[count]));

        const double yn = r[q].normalDepth;
        const double yc = r[q].criticalDepth;
        check.Require(yn > 0 && yn <= rise, "normal depth outside the barrel", q,
                      Value("yn", yn) + Value("rise", rise));
        check.Require(yc > 0 && yc <= rise, "critical depth outside the barrel", q,
                      Value("yc", yc) + Value("rise", rise));

        for (int i = 1; i <= count; ++i) {
            const double y = r[q].profile.y[i];
            const double v = r[q].profile.v[i];
            const std::string where = Value("station", r.Stations().x[i]) + Value("depth", y) +
                                      Value("rise", rise) + r[q].flowDescription();
            check.Require(y >= 0, "profile depth below 0", q, where);
            check.Require(y <= rise, "profile depth above the rise", q, where);
            check.Require(v > 0, "velocity not above 0", q, where + " " + Value("V", v));
        }

        const double hw = r[q].hwEl;
        check.Require(r[q].headLoss >= 0, "negative head loss", q,
                      Value("head loss", r[q].headLoss));
        check.Require(
            hw >= p.UsInvertEl, "headwater below the inlet invert", q,
            Value("headwater", hw) + Value("inlet invert", p.UsInvertEl) + r[q].flowDescription());
        check.Require(r[q].freeboard == p.UsInvertEl + rise - hw,
                      "freeboard not soffit minus headwater", q,
                      Value("freeboard", r[q].freeboard) + Value("headwater", hw));
    }
    return out;
}

}  // namespace brookpass
