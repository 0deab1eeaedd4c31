#pragma once
#include <string>
#include <utility>
#include <vector>

#include <QImage>

namespace assets {

// One picture showing every picture of a set, enlarged (nearest pixel), each with its name.
class ContactSheet {
public:
    void add(const std::string& name, const QImage& image);
    // Pictures at `scale`, laid out in rows up to `maxWidth` pixels wide, on a grey checkerboard
    // that shows transparency, names above them in black.
    QImage render(int scale = 2, int maxWidth = 1400) const;

private:
    std::vector<std::pair<std::string, QImage>> items_;
};

}  // namespace assets
