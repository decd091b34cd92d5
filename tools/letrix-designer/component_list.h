#pragma once
// Every component of the window by name and class, the window first, in
// component order; the row follows the session's selection and sets it.
#include <QListWidget>

#include "design_session.h"

namespace designer {

class ComponentList : public QListWidget {
 public:
  explicit ComponentList(DesignSession& session, QWidget* parent = nullptr);

 private:
  void Rebuild();
  void ShowSelection();
  DesignSession& FSession;
};

}  // namespace designer
