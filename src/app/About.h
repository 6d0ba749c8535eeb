// The About box: the program's name, release and where it comes from.
#pragma once

#include <QDialog>

#include "app/Twips.h"

namespace brookpass {

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    AboutBox(const Twips& twips, QWidget* parent = nullptr);
};

}  // namespace brookpass
