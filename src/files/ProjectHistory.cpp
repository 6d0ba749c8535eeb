#include "files/ProjectHistory.h"

#include <utility>

#include "files/FileCommands.h"

namespace brookpass {

namespace {

// Steps kept; the oldest go first. A project is a few kilobytes.
constexpr std::size_t MaxSteps = 100;

}  // namespace

void ProjectHistory::Reset(const ProjectStep& step) {
    current_ = step;
    undo_.clear();
    redo_.clear();
}

bool ProjectHistory::Note(const ProjectStep& step) {
    if (SameProjectInputs(step.project, current_.project) && step.form == current_.form) {
        // The run's own values (a calculated tailwater) follow the project.
        current_ = step;
        return false;
    }
    undo_.push_back(std::exchange(current_, step));
    if (undo_.size() > MaxSteps) {
        undo_.erase(undo_.begin());
    }
    redo_.clear();
    return true;
}

const ProjectStep& ProjectHistory::Undo() {
    redo_.push_back(std::exchange(current_, undo_.back()));
    undo_.pop_back();
    return current_;
}

const ProjectStep& ProjectHistory::Redo() {
    undo_.push_back(std::exchange(current_, redo_.back()));
    redo_.pop_back();
    return current_;
}

}  // namespace brookpass
