// The one project with its document, the last run's results and the view
// state, owned by the program's main function and lent by reference to every
// window.
#pragma once

#include "app/ViewState.h"
#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {

struct AppState {
    Project project;
    ProjectDocument document;
    RunResults results;
    ViewState view;
};

}  // namespace brookpass
