#pragma once
// The faces the pictures ask for, which pictures ask for each, and the font
// file each is rendered with here; substitutes stand out, without any
// message box, and a line for the status bar says so.
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

#include "design_session.h"

namespace designer {

class FontPanel : public QTreeWidget {
 public:
  explicit FontPanel(DesignSession& session, QWidget* parent = nullptr);

  // Names the faces drawn by substitutes, for a window's status bar.
  QLabel* Warning() const { return FWarning; }

 private:
  void Rebuild();
  DesignSession& FSession;
  QPointer<QLabel> FWarning;
};

}  // namespace designer
