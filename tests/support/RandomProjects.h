// A seeded generator of valid projects for the soak, the fuzz seeds and the
// batch benchmark: all five shapes, the three roughness kinds, specified and
// calculated tailwaters in all three channel shapes, one to five discharges,
// mild and steep slopes, tailwaters below, inside and above the barrel.
#pragma once

#include <cstdint>

#include "model/Project.h"

namespace brookpass {

// Project number `index` of the series `seed`: the same pair always gives the
// same project, so any one of a long soak can be made again on its own.
// Every real is rounded to four significant digits, as an engineer types it,
// so a project reads back from its file unchanged. Passes every validation
// rule.
Project RandomProject(std::uint64_t seed, std::uint64_t index);

}  // namespace brookpass
