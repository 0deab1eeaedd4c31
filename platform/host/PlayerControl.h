#pragma once
#include <QString>

#include "host/AxControl.h"

namespace rt {

class PlayerWidget;

// The movie player as a hosted control. Its one method, "LoadMovie(long,string)", reads the movie
// file at the path, makes a runtime context for it, installs its symbols in the context's asset
// library, creates the movie's document class and runs it in the host window at one stage pixel per screen pixel. A movie that cannot be read, or
// that names a document class this program does not have, shows a plain message in the window;
// the caller is told nothing.
class PlayerControl : public AxControl {
public:
    static constexpr const char* kClassId = "{d27cdb6e-ae6d-11cf-96b8-444553540000}";

    // Adds the player to the ControlRegistry under kClassId.
    static void registerControl();

    explicit PlayerControl(QWidget* parent);
    ~PlayerControl() override;

    QWidget* widget() override;
    QVariant call(const QString& signature, const QVariantList& arguments) override;

    void loadMovie(int layer, const QString& path);

private:
    PlayerWidget* player_;  // owned by the host window
};

}  // namespace rt
