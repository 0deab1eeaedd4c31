/*
 * Hosts at most one control at a time: setControl has ControlRegistry build it and puts its widget
 * in a margin-free layout, and dynamicCall forwards to it.
 */
#include "host/AxWidget.h"

#include <QVBoxLayout>

#include "host/AxControl.h"
#include "host/ControlRegistry.h"

namespace rt {

AxWidget::AxWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

AxWidget::~AxWidget() = default;

bool AxWidget::setControl(const QString& classId) {
    // Reset before the lookup, so control_ stays null when the id is unknown.
    control_.reset();
    control_ = ControlRegistry::create(classId, this);
    if (!control_) return false;
    layout()->addWidget(control_->widget());
    return true;
}

QVariant AxWidget::dynamicCall(const char* signature, const QVariant& argument1, const QVariant& argument2) {
    if (!control_) return {};
    QVariantList arguments;
    // An omitted argument is an invalid QVariant and is dropped here.
    for (const QVariant& a : {argument1, argument2})
        if (a.isValid()) arguments.push_back(a);
    return control_->call(QString::fromLatin1(signature), arguments);
}

}  // namespace rt
