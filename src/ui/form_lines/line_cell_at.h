#pragma once
// A cell of a line collection as the screens find it again in a new drawing: its row and
// the name of its field.
#include <QString>

namespace plexar {

struct LineCellAt {
    int row = 0;
    QString field;
};

}  // namespace plexar
