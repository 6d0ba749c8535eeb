// A built-in example culvert, one for each shape, with five discharges on a
// specified tailwater.
#pragma once

#include "model/Project.h"

namespace brookpass {

Project ExampleProject(Int16 shapeCode);

}  // namespace brookpass
