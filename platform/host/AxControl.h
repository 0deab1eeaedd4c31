#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

class QWidget;

namespace rt {

// A control hosted by AxWidget: a widget that fills the host window, and methods called by their
// signature string, such as "LoadMovie(long,string)".
class AxControl {
public:
    virtual ~AxControl() = default;

    virtual QWidget* widget() = 0;
    // Calls the method with the given signature (spaces ignored); an invalid QVariant when the
    // control has no such method or the arguments do not fit it.
    virtual QVariant call(const QString& signature, const QVariantList& arguments) = 0;
};

}  // namespace rt
