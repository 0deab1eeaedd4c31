#pragma once
#include <QVariant>
#include <QWidget>
#include <memory>

namespace rt {

class AxControl;

// A window that hosts one control created by class id from the ControlRegistry. The control's
// widget fills the window and follows its size.
class AxWidget : public QWidget {
public:
    explicit AxWidget(QWidget* parent = nullptr);
    ~AxWidget() override;

    // Replaces the hosted control by a new one of `classId`; false (and no control) when no control
    // of that id is linked into the program.
    bool setControl(const QString& classId);
    AxControl* control() const { return control_.get(); }

    // Calls a method of the control by its signature; an invalid QVariant without a control.
    QVariant dynamicCall(const char* signature, const QVariant& argument1 = {}, const QVariant& argument2 = {});

private:
    std::unique_ptr<AxControl> control_;
};

}  // namespace rt
