// The one project, the last run's results and the view state, owned by the
// program's main function and lent by reference to every window.
#pragma once

#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

struct AppState {
    Project project;
    RunResults results;
    ViewState view;
};

}  // namespace brookpass
