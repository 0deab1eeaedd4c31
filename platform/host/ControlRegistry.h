#pragma once
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace rt {

class AxControl;

// The controls linked into the program, by class id ("{d27cdb6e-...}", compared without regard
// to case). A program registers its controls explicitly at start-up.
class ControlRegistry {
public:
    // Creates the control with its widget as a child of `parent`.
    using Factory = std::function<std::unique_ptr<AxControl>(QWidget* parent)>;

    static void add(const QString& classId, Factory factory);
    // nullptr for a class id nobody registered.
    static std::unique_ptr<AxControl> create(const QString& classId, QWidget* parent);
};

}  // namespace rt
